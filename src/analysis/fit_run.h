#pragma once

#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::analysis {

// The fit of one Compute K/Plot: the marks into weights and the ignore list,
// the least-squares line of ln(Y in cm) against seconds over the used
// points, then K. Flag 1 with the selection's message when fewer than two
// points are used; the last fit and K are kept then. A fault in the line
// shows the common fault message and this run goes on with slope and
// intercept 0; a fault in K shows it and K of this run is 0. Either way the
// flag stays 0 and the first fault's message comes back, marked shown.
model::Outcome RunFit(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::analysis
