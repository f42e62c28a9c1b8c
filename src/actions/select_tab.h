#pragma once

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Makes the panel the visible one; every other panel is hidden.
void DisplaySelectedPanel(model::Session& session, model::Panel panel);

// Selecting a tab, by the user or by the program. The Compute Hydraulic
// Conductivity tab prepares the analysis first; when that fails the tab of
// the faulty data (if any) is selected in its place, the message is shown
// and the action is stopped with flag 1, and no panel of this click is
// shown. A preparation with some Y <= 0 completes with flag 2 and the
// warning, which is not shown.
ActionResult SelectTab(model::Session& session, toolkit::Desktop& desktop, model::Panel panel);

}  // namespace quenzo::actions
