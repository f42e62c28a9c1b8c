/*
 * Calls a handler and turns a model::Fault or std::bad_alloc into a message through ReportFault;
 * other exception types pass on to the caller.
 */
#include "ui/fault_trap.h"

#include <new>

#include "model/common_fault.h"
#include "model/fault.h"

namespace quenzo::ui {

void RunTrappingFaults(toolkit::Desktop& desktop, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const model::Fault& fault) {
    model::ReportFault(desktop, fault);
  } catch (const std::bad_alloc&) {
    model::ReportFault(desktop, model::Fault(model::FaultCode::kOutOfMemory));
  }
}

}  // namespace quenzo::ui
