#include "model/common_fault.h"

namespace quenzo::model {

Outcome ReportFault(toolkit::Desktop& desktop, const Fault& fault) {
  return ReportFault(desktop, Outcome{kError, fault.MessageText()});
}

Outcome ReportFault(toolkit::Desktop& desktop, Outcome fault) {
  desktop.SetWaitCursor(false);
  desktop.MessageBox(fault.message, toolkit::Buttons::kOk);
  fault.shown = true;
  return fault;
}

}  // namespace quenzo::model
