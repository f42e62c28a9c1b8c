#include "analysis/geometry_factors.h"

#include "analysis/coefficient_lookup.h"
#include "analysis/ln_re_rw.h"
#include "model/checked_math.h"
#include "model/common_fault.h"
#include "model/number_text.h"

namespace quenzo::analysis {

model::Outcome ComputeGeometryFactors(const model::GeometryValues& geometry,
                                      model::BouwerRiceFactors& factors,
                                      toolkit::Desktop& desktop) {
  try {
    model::Outcome outcome =
        LookUpCoefficients(geometry.le_cm, geometry.rw_cm, factors.a, factors.b, factors.c);
    factors.range_flag = outcome.flag;
    factors.range_message = outcome.message;

    factors.le_rw = model::Divide(geometry.le_cm, geometry.rw_cm);
    factors.le_rw_text = model::ResultText(factors.le_rw);
    factors.a_text = model::ResultText(factors.a);
    factors.b_text = model::ResultText(factors.b);
    factors.c_text = model::ResultText(factors.c);

    factors.ln_re_rw = ComputeLnReRw(geometry.h_cm, geometry.le_cm, geometry.lw_cm, geometry.rw_cm,
                                     factors.a, factors.b, factors.c);
    factors.ln_re_rw_text = model::ResultText(factors.ln_re_rw);
    return outcome;
  } catch (const model::Fault& fault) {
    model::ReportFault(desktop, fault);
    return {model::kError, {}};
  }
}

}  // namespace quenzo::analysis
