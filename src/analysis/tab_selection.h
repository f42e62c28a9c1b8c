#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::analysis {

// Selecting a tab, by the user or by the program: the Compute Hydraulic
// Conductivity tab prepares the analysis first and shows no panel when that
// fails (the preparation may have selected the tab of the faulty data).
void SelectTab(model::Session& session, toolkit::Desktop& desktop, model::Panel panel);

}  // namespace quenzo::analysis
