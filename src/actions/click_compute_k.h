#pragma once

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// The Compute K/Plot button, on what entering the panel prepared: fit, K,
// results summary, details, the K display and the plot shown.
// Fewer than two used points stop it with the fit's message (flag 1) and
// leave the plot, the K display and the summary empty. A fitted slope that
// is not negative completes with flag 2 and the WEIRD RESULT text, its box
// shown once the plot is; so does a fault that ended one step, with its
// message, when it came first.
ActionResult ClickComputeK(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
