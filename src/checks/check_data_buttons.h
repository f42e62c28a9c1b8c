#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::checks {

// "Check Data" on the Well Geometry panel: checks into
// session.analysis.geometry and answers in a message box, "Data Error" for a
// problem, the application's title when the geometry is complete.
void ClickWellGeometryCheckData(model::Session& session, toolkit::Desktop& desktop);

// "Check Data/Show Y's" on the Recovery Data panel: checks the readings,
// derives Y and shows it in RecDatCheckGrid. A problem of the data or the Y
// warning is shown in a message box; a clean check shows only the grid.
void ClickRecoveryCheckData(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::checks
