#include "output/print_save_results.h"

#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "output/results_file.h"

namespace quenzo::output {

void ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                     toolkit::Desktop& desktop) {
  if (dialog.option == ResultsOption::kSendToPrinter) {
    // The report goes to the default printer; with none set up the print
    // ends as a printer fault does.
    if (desktop.DefaultPrinter() == nullptr) {
      model::ReportFault(desktop, model::Fault(model::FaultCode::kPrinterError));
    }
    return;
  }
  const std::string path = model::Trimmed(desktop.SaveFileDialog(kResultsFileFilter));
  if (path.empty()) return;
  desktop.SetWaitCursor(true);
  WriteResultsFile(session, desktop, path);
  desktop.SetWaitCursor(false);
}

}  // namespace quenzo::output
