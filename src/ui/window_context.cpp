#include "ui/window_context.h"

#include "ui/fault_trap.h"

namespace quenzo::ui {

void WindowContext::Run(const std::function<void()>& handler) const {
  RunTrappingFaults(desktop_, handler);
  // The core does not report its changes yet; until it does, every view
  // shows the session afresh after each handler.
  binding_.ShowAll();
}

}  // namespace quenzo::ui
