/*
 * Turns on the wait cursor, looks for a default printer and, where there is none, reports a
 * printer error on the desktop.
 */
#include "output/print_plot.h"

#include "model/common_fault.h"
#include "model/fault.h"

namespace quenzo::output {

void ClickPrtPlot(const model::Session& /*session*/, toolkit::Desktop& desktop) {
  desktop.SetWaitCursor(true);
  if (desktop.DefaultPrinter() == nullptr) {
    model::ReportFault(desktop, model::Fault(model::FaultCode::kPrinterError));
    return;
  }
  desktop.SetWaitCursor(false);
}

}  // namespace quenzo::output
