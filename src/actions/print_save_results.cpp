#include "actions/print_save_results.h"

#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "output/results_file.h"

namespace quenzo::actions {

ActionResult ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                             toolkit::Desktop& desktop) {
  if (dialog.option == ResultsOption::kSendToPrinter) {
    // The report goes to the default printer; with none set up the print
    // ends as a printer fault does.
    if (desktop.DefaultPrinter() == nullptr) {
      const model::Outcome fault =
          model::ReportFault(desktop, model::Fault(model::FaultCode::kPrinterError));
      return {Ending::kStopped, fault.flag, fault.message};
    }
    return {};
  }
  const std::string path = model::Trimmed(desktop.SaveFileDialog(kResultsFileFilter));
  if (path.empty()) return {Ending::kCancelled};
  return SaveResultsFile(session, desktop, path);
}

ActionResult SaveResultsFile(const model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path) {
  desktop.SetWaitCursor(true);
  const model::Outcome written = output::WriteResultsFile(session, path);
  desktop.SetWaitCursor(false);
  if (written.flag != model::kError) return {};
  const model::Outcome fault = model::ReportFault(desktop, written);
  return {Ending::kStopped, fault.flag, fault.message};
}

}  // namespace quenzo::actions
