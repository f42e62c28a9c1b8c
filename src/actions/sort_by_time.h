#pragma once

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Sort on the Recovery Data panel: once confirmed, checks the readings (a
// problem stops it with the check's message, the order unchanged) and
// rebuilds the grid with the readings in ascending time, equal times in
// their order, 25 empty rows after them and at least 50 rows in all. One
// change of the whole grid.
ActionResult ClickSortByTime(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
