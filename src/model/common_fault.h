#pragma once

#include "model/fault.h"
#include "toolkit/desktop.h"

namespace quenzo::model {

// The common fault message: the normal pointer comes back and a box shows
// the fault's number, one blank and its description, with an OK button and
// the application's title.
void ReportFault(toolkit::Desktop& desktop, const Fault& fault);

}  // namespace quenzo::model
