#include "model/common_fault.h"

namespace quenzo::model {

void ReportFault(toolkit::Desktop& desktop, const Fault& fault) {
  desktop.SetWaitCursor(false);
  desktop.MessageBox(fault.MessageText(), toolkit::Buttons::kOk);
}

}  // namespace quenzo::model
