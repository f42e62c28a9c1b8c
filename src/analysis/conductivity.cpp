/*
 * Computes K = rc² · (−slope) · ln_re_rw / (2 · Le) from lengths in centimetres, for a given slope
 * or for the fitted one.
 */
#include "analysis/conductivity.h"

#include "model/checked_math.h"

namespace quenzo::analysis {

double ConductivityForSlope(const model::GeometryValues& geometry,
                            const model::BouwerRiceFactors& factors, double slope) {
  // With rc = 5, slope = -0.01, ln_re_rw = 2 and le = 100, the numerator is 0.5 and K is 0.5 / 200
  // = 0.0025.
  const double rc = geometry.rc_effective_cm;
  const double le = geometry.le_cm;
  // In this order of operations, so that K matches to the last bit.
  const double numerator = model::Finite(((rc * rc) * (slope * (-1))) * factors.ln_re_rw);
  return model::Divide(numerator, model::Finite(le + le));
}

double ConductivityForSlope(const model::AnalysisResult& analysis, double slope) {
  return ConductivityForSlope(analysis.geometry, analysis.factors, slope);
}

// The fit and factors must be filled in beforehand.
void ComputeConductivity(model::AnalysisResult& analysis) {
  analysis.k_cm_per_s = ConductivityForSlope(analysis, analysis.fit.slope);
}

}  // namespace quenzo::analysis
