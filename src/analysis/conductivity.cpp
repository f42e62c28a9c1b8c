#include "analysis/conductivity.h"

#include "model/checked_math.h"

namespace quenzo::analysis {

void ComputeConductivity(model::AnalysisResult& analysis) {
  const double rc = analysis.geometry.rc_effective_cm;
  const double le = analysis.geometry.le_cm;
  // In this order of operations, so that K matches to the last bit.
  const double numerator =
      model::Finite(((rc * rc) * (analysis.fit.slope * (-1))) * analysis.factors.ln_re_rw);
  analysis.k_cm_per_s = model::Divide(numerator, model::Finite(le + le));
}

}  // namespace quenzo::analysis
