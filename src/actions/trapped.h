#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "actions/action_result.h"
#include "actions/shown_messages.h"
#include "model/fault.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Runs an action, or a window's event handler (which returns nothing), to
// its end, turning a run-time fault (running out of memory included) into
// the common fault message: it stops where it was, and what it did before
// the fault stays done.
template <typename Action>
ActionResult Trapped(toolkit::Desktop& desktop, Action&& action) {
  model::Outcome shown;
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
      std::forward<Action>(action)();
      return {};
    } else {
      return std::forward<Action>(action)();
    }
  } catch (const model::Fault& fault) {
    shown = ReportFault(desktop, fault);
  } catch (const std::bad_alloc&) {
    shown = ReportFault(desktop, model::Fault(model::FaultCode::kOutOfMemory));
  }
  return {Ending::kStopped, shown.flag, shown.message};
}

}  // namespace quenzo::actions
