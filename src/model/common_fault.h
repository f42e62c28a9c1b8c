#pragma once

#include "model/fault.h"
#include "model/outcome.h"
#include "toolkit/desktop.h"

namespace quenzo::model {

// The common fault message: the normal pointer comes back and a box shows
// the fault's number, one blank and its description, with an OK button and
// the application's title. Returns flag 1 with that text, marked as shown.
Outcome ReportFault(toolkit::Desktop& desktop, const Fault& fault);
// The same for a fault a step returned as flag 1 with its text, unshown.
Outcome ReportFault(toolkit::Desktop& desktop, Outcome fault);

}  // namespace quenzo::model
