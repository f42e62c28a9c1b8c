#pragma once

#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::analysis {

// The fit of one Compute K/Plot: the marks into weights and the ignore list,
// the least-squares line of ln(Y in cm) against seconds over the used
// points, then K. Flag 1 with the selection's message when fewer than two
// points are used; the last fit and K are kept then. A fault in the line
// leaves its box and this run goes on with slope and intercept 0; a fault in
// K leaves its box and K of this run is 0. Either way the flag stays 0 and
// the first fault's message comes back, with the boxes of both.
model::Outcome RunFit(model::Session& session);

}  // namespace quenzo::analysis
