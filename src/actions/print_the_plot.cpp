#include "actions/print_the_plot.h"

#include <memory>
#include <string>

#include "actions/print_save_results.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "output/print_plot_page.h"

namespace quenzo::actions {
namespace {

ActionResult PrintPage(const model::Session& session, toolkit::Desktop& desktop,
                       toolkit::Printer* printer) {
  desktop.SetWaitCursor(true);
  const model::Outcome printed =
      printer != nullptr
          ? output::PrintPlotPage(session, *printer, desktop)
          : model::ReportFault(desktop, model::Fault(model::FaultCode::kPrinterError));
  desktop.SetWaitCursor(false);
  if (printed.flag == model::kFine) return {};
  return {Ending::kStopped, printed.flag, printed.message};
}

}  // namespace

ActionResult ClickPrtPlot(const model::Session& session, toolkit::Desktop& desktop) {
  return PrintPage(session, desktop, desktop.DefaultPrinter());
}

ActionResult ClickSavePlotPdf(const model::Session& session, toolkit::Desktop& desktop) {
  const std::string path = model::Trimmed(desktop.SaveFileDialog(kPdfFileFilter));
  if (path.empty()) return {Ending::kCancelled};
  const std::unique_ptr<toolkit::Printer> printer = desktop.PdfPrinter(path);
  return PrintPage(session, desktop, printer.get());
}

}  // namespace quenzo::actions
