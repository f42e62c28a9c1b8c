#pragma once

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// "Check Data" on the Well Geometry panel: checks into
// session.analysis.geometry and answers in a message box, "Data Error" for a
// problem (stopped, flag 1), the application's title when the geometry is
// complete.
ActionResult ClickWellGeometryCheckData(model::Session& session, toolkit::Desktop& desktop);

// "Check Data/Show Y's" on the Recovery Data panel: checks the readings,
// derives Y and shows it in RecDatCheckGrid. A problem of the data stops it
// with its message; the Y warning is shown beside the filled grid and the
// action completes with flag 2; a clean check shows only the grid.
ActionResult ClickRecoveryCheckData(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
