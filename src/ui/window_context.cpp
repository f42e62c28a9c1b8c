#include "ui/window_context.h"

#include "ui/fault_trap.h"

namespace quenzo::ui {

void WindowContext::Run(const std::function<void()>& handler) const {
  RunTrappingFaults(desktop_, handler);
}

}  // namespace quenzo::ui
