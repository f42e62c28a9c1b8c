#pragma once

#include <functional>

#include "actions/action_result.h"
#include "model/outcome.h"
#include "toolkit/canvas.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Prints with `print` on `printer` under the wait cursor. With no printer at
// all the printer fault is shown as the common fault message. A fault stops
// the action; the pages sent before it stay sent.
ActionResult PrintOn(toolkit::Desktop& desktop, toolkit::Printer* printer,
                     const std::function<model::Outcome(toolkit::Printer&)>& print);

}  // namespace quenzo::actions
