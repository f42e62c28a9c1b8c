#pragma once

#include <functional>

#include "model/session.h"
#include "toolkit/desktop.h"
#include "ui/session_binding.h"

namespace quenzo::ui {

// What every part of the window works with: the session it shows, the
// desktop its actions talk through, and the binding its views register with.
class WindowContext {
 public:
  WindowContext(model::Session& session, toolkit::Desktop& desktop, SessionBinding& binding)
      : session_(session), desktop_(desktop), binding_(binding) {}

  model::Session& Session() const { return session_; }
  toolkit::Desktop& Desktop() const { return desktop_; }
  SessionBinding& Binding() const { return binding_; }

  // Runs the handler of one user event. A run-time fault that escapes it is
  // the common fault message (which restores the normal cursor), and the
  // window goes on; the views have heard of every change from the session.
  void Run(const std::function<void()>& handler) const;

 private:
  model::Session& session_;
  toolkit::Desktop& desktop_;
  SessionBinding& binding_;
};

}  // namespace quenzo::ui
