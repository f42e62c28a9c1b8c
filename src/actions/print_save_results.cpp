/*
 * Sends the results to the printer, a PDF or a results file, as the dialog's option says. The
 * printer and PDF routes both go through PrintReportOn to PrintOn, which handles the cursor and
 * the messages; the file route does both itself in SaveResultsFile. Results are required before
 * anything is asked, and an empty path cancels before anything is written.
 */
#include "actions/print_save_results.h"

#include <memory>
#include <string>

#include "actions/page_count_question.h"
#include "actions/print_job.h"
#include "actions/results_required.h"
#include "actions/save_file_name.h"
#include "actions/shown_messages.h"
#include "model/plain_text.h"
#include "output/print_results_report.h"
#include "output/results_file.h"

namespace quenzo::actions {

ActionResult PrintReportOn(const model::Session& session, toolkit::Desktop& desktop,
                           toolkit::Printer* printer) {
  return PrintOn(desktop, printer, [&](toolkit::Printer& on) {
    return output::PrintResultsReport(session, on);
  });
}

ActionResult ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                             toolkit::Desktop& desktop) {
  if (auto refused = RefuseWithoutResults(session, desktop)) return *refused;
  if (dialog.option == ResultsOption::kSendToPrinter) {
    toolkit::Printer* printer = desktop.DefaultPrinter();
    // There is no printer to wrap in the question, so null goes straight on and PrintOn reports
    // it.
    if (printer == nullptr) return PrintReportOn(session, desktop, nullptr);
    PageCountQuestion asking(*printer, desktop);
    const ActionResult printed = PrintReportOn(session, desktop, &asking);
    // Checked after the job, since the question is put during it; a No counts as cancelled
    // whatever outcome the print returned.
    if (asking.Declined()) return {Ending::kCancelled};
    return printed;
  }
  const bool pdf = dialog.option == ResultsOption::kSaveToPdf;
  // A PDF gets its extension; the results file keeps the name as chosen.
  const std::string path = pdf ? ChooseSaveName(desktop, kPdfFileFilter)
                               : model::Trimmed(desktop.SaveFileDialog(kResultsFileFilter, {}).path);
  if (path.empty()) return {Ending::kCancelled};
  if (!pdf) return SaveResultsFile(session, desktop, path);
  // Owned here, so the PDF printer outlives the whole job that borrows it.
  const std::unique_ptr<toolkit::Printer> printer = desktop.PdfPrinter(path);
  return PrintReportOn(session, desktop, printer.get());
}

ActionResult SaveResultsFile(const model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path) {
  desktop.SetWaitCursor(true);
  const model::Outcome written = output::WriteResultsFile(session, path);
  desktop.SetWaitCursor(false);
  // Any flag but kError gives the default result and opens no box.
  if (written.flag != model::kError) return {};
  ShowMessages(desktop, written.messages);
  return {Ending::kStopped, written.flag, written.message};
}

}  // namespace quenzo::actions
