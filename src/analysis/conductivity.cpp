#include "analysis/conductivity.h"

#include "model/checked_math.h"

namespace quenzo::analysis {

double ConductivityForSlope(const model::AnalysisResult& analysis, double slope) {
  const double rc = analysis.geometry.rc_effective_cm;
  const double le = analysis.geometry.le_cm;
  // In this order of operations, so that K matches to the last bit.
  const double numerator =
      model::Finite(((rc * rc) * (slope * (-1))) * analysis.factors.ln_re_rw);
  return model::Divide(numerator, model::Finite(le + le));
}

void ComputeConductivity(model::AnalysisResult& analysis) {
  analysis.k_cm_per_s = ConductivityForSlope(analysis, analysis.fit.slope);
}

}  // namespace quenzo::analysis
