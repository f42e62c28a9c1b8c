#pragma once

#include <new>
#include <utility>

#include "actions/action_result.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Runs a grid action, turning a run-time fault (running out of memory
// included) into the common fault message: the action stops where it was.
template <typename Action>
ActionResult Trapped(toolkit::Desktop& desktop, Action&& action) {
  model::Outcome shown;
  try {
    return std::forward<Action>(action)();
  } catch (const model::Fault& fault) {
    shown = model::ReportFault(desktop, fault);
  } catch (const std::bad_alloc&) {
    shown = model::ReportFault(desktop, model::Fault(model::FaultCode::kOutOfMemory));
  }
  return {Ending::kStopped, shown.flag, shown.message};
}

}  // namespace quenzo::actions
