/*
 * Fills the factors in a fixed order: first A, B and C from the chosen source, then Le/rw and the
 * texts, then ln(Re/rw), which needs the coefficients. Values go into the caller's struct as they
 * are reached, so a return with kError can leave it partly filled. A model::Fault raised on the
 * way is caught here and turned into an outcome, so the caller has a flag to test and no such
 * exception to handle.
 */
#include "analysis/geometry_factors.h"

#include <cmath>
#include <string>
#include <string_view>

#include "analysis/coefficient_lookup.h"
#include "analysis/fitted_coefficients.h"
#include "analysis/ln_re_rw.h"
#include "model/checked_math.h"
#include "model/common_fault.h"
#include "model/number_text.h"

namespace quenzo::analysis {
namespace {

constexpr std::string_view kNoPositiveLnReRw =
    "The well geometry gives ln(Re/rw) <= 0, so K cannot be computed. Check that Lw is larger "
    "than rw and that H, Lw and dw are in the right units.";

}  // namespace

model::Outcome ComputeGeometryFactors(const model::GeometryValues& geometry,
                                      model::BouwerRiceFactors& factors,
                                      const model::AnalysisChoices& choices) {
  try {
    model::Outcome outcome;
    const model::CoefficientSource source = choices.coefficients;
    if (source == model::CoefficientSource::kFitted) {
      outcome = FittedCoefficientsWithinRange(geometry.le_cm, geometry.rw_cm, factors.a, factors.b,
                                              factors.c);
    } else {
      outcome = LookUpCoefficients(geometry.le_cm, geometry.rw_cm, factors.a, factors.b, factors.c);
    }
    // Stored ahead of the steps that can still fail, so the source and the range warning are on
    // record even when ln(Re/rw) is refused below.
    factors.source = source;
    factors.range_flag = outcome.flag;
    factors.range_message = outcome.message;

    factors.le_rw = model::Divide(geometry.le_cm, geometry.rw_cm);
    factors.le_rw_text = model::ResultText(factors.le_rw);
    factors.a_text = model::ResultText(factors.a);
    factors.b_text = model::ResultText(factors.b);
    factors.c_text = model::ResultText(factors.c);

    // Held in a local until it has been checked, so a refused value never reaches factors.ln_re_rw
    // or its text.
    const double ln_re_rw =
        ComputeLnReRw(geometry.h_cm, geometry.le_cm, geometry.lw_cm, geometry.rw_cm, factors.a,
                      factors.b, factors.c, choices.ln_limit);
    // Set before the check, so this term is kept when ln(Re/rw) is refused.
    factors.ln_aquifer = AquiferLnTerm(geometry.h_cm, geometry.lw_cm, geometry.rw_cm);
    // Lw below rw, or H - Lw far below rw, turns the factor negative, and a
    // negative K would pass as a result.
    if (!(ln_re_rw > 0) || !std::isfinite(ln_re_rw)) {
      // NaN ends here too, since it fails the > 0 test; positive infinity passes that test and is
      // caught by isfinite.
      return {model::kError, std::string(kNoPositiveLnReRw)};
    }
    factors.ln_re_rw = ln_re_rw;
    factors.ln_re_rw_text = model::ResultText(factors.ln_re_rw);
    return outcome;
  } catch (const model::Fault& fault) {
    return model::FaultOutcome(fault);
  }
}

}  // namespace quenzo::analysis
