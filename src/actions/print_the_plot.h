#pragma once

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// CmdPrtPlot ("Print") of the dialog "Print The Plot": prints the page of
// the last run's plot on the default printer under the wait cursor. With no
// printer set up, or a fault on the way, it stops with the common fault
// message; the dialog is hidden either way.
ActionResult ClickPrtPlot(const model::Session& session, toolkit::Desktop& desktop);

// The printed plot on the given printer under the wait cursor, the page
// Print would send (a preview's printer, say); no printer gives the printer
// fault.
ActionResult PrintPlotPageOn(const model::Session& session, toolkit::Desktop& desktop,
                             toolkit::Printer* printer);

// "Save as PDF…" of the same dialog: asks for a PDF file name (a cancelled
// dialog or a blank name cancels) and writes there the very page the printer
// would get, or nothing when that fails. The dialog stays open.
ActionResult ClickSavePlotPdf(const model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
