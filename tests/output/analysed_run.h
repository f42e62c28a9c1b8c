#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::testing {

// The session after a fit of the worked example (FillCompleteRun), with the
// derived records filled by hand: Y = 2, 1, 0.5 ft at 0.5, 1, 1.5 min; rw 4
// in, rc 1 in; Le/rw 15, A 2, B 0.26914, C 1.25573, ln(Re/rw) 1.93134; slope
// ln(0.5)/30 per s, intercept ln(121.92); K 9.4453e-4 cm/s; axes 0 to 1.5
// min and 0.1 to 10 ft. The summary is cleared, as a run leaves it before
// BuildResultsSummary.
void FillAnalysedRun(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::testing
