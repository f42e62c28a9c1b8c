/*
 * Brackets one print callback with the wait cursor and turns its outcome into the action's result.
 */
#include "actions/print_job.h"

#include "actions/shown_messages.h"
#include "model/common_fault.h"
#include "model/fault.h"

namespace quenzo::actions {

ActionResult PrintOn(toolkit::Desktop& desktop, toolkit::Printer* printer,
                     const std::function<model::Outcome(toolkit::Printer&)>& print) {
  desktop.SetWaitCursor(true);
  // A null printer never reaches `print`; it becomes a printer-error outcome that takes the same
  // path as one the callback returns.
  const model::Outcome printed = printer != nullptr
                                     ? print(*printer)
                                     : model::FaultOutcome(model::Fault(model::FaultCode::kPrinterError));
  ShowMessages(desktop, printed.messages);
  desktop.SetWaitCursor(false);
  // Only kError stops the action; a warning completes it, with flag and message kept.
  return {printed.flag == model::kError ? Ending::kStopped : Ending::kCompleted, printed.flag,
          printed.message};
}

}  // namespace quenzo::actions
