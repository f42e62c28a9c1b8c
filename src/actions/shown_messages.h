#pragma once

#include <string_view>
#include <vector>

#include "model/fault.h"
#include "model/outcome.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Shows the boxes a step left for its action, in order.
void ShowMessages(toolkit::Desktop& desktop, const std::vector<model::Message>& messages);

// The step's boxes, or, when it left none, its own message in an OK box with
// the title given (the application's when empty).
void ShowOutcome(toolkit::Desktop& desktop, const model::Outcome& outcome, std::string_view title = {});

// The common fault message, shown now: the normal pointer comes back and an
// OK box with the application's title shows it. Returns the fault as flag 1
// with that text.
model::Outcome ReportFault(toolkit::Desktop& desktop, const model::Fault& fault);

}  // namespace quenzo::actions
