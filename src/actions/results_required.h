#pragma once

#include <optional>

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// "Graph", "Summary" and the print and save buttons of their dialogs show
// the results of a Compute K/Plot of the project shown. Before there are
// any, a box says so and the action stops with it; with results, nothing.
std::optional<ActionResult> RefuseWithoutResults(const model::Session& session,
                                                 toolkit::Desktop& desktop);

}  // namespace quenzo::actions
