#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::output {

// CmdPrtPlot ("Print") of the dialog "Print The Plot": prints the page of the
// last run's plot on the default printer under the wait cursor; with no
// printer set up, shows the common fault message of a printer error.
void ClickPrtPlot(const model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::output
