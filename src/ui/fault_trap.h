#pragma once

#include <functional>

#include "toolkit/desktop.h"

namespace quenzo::ui {

// Runs one event handler to its end. A run-time fault that escapes it, or
// memory running out, restores the normal pointer and shows the common fault
// message; what the handler did before the fault stays done.
void RunTrappingFaults(toolkit::Desktop& desktop, const std::function<void()>& handler);

}  // namespace quenzo::ui
