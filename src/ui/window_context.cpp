/*
 * Runs the window's event handlers under the actions' shared fault handling.
 */
#include "ui/window_context.h"

#include "actions/trapped.h"

namespace quenzo::ui {

void WindowContext::Run(const std::function<void()>& handler) const {
  actions::Trapped(desktop_, handler);
}

}  // namespace quenzo::ui
