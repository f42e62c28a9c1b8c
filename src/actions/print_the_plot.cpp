/*
 * Prints the plot page on the default printer or into a PDF. Both clicks first require results,
 * then meet in PrintPlotPageOn, so the two routes differ only in the printer they hand over.
 */
#include "actions/print_the_plot.h"

#include <memory>
#include <string>

#include "actions/print_job.h"
#include "actions/print_save_results.h"
#include "actions/results_required.h"
#include "actions/save_file_name.h"
#include "model/plain_text.h"
#include "output/print_plot_page.h"

namespace quenzo::actions {
ActionResult PrintPlotPageOn(const model::Session& session, toolkit::Desktop& desktop,
                             toolkit::Printer* printer) {
  return PrintOn(desktop, printer,
                 [&](toolkit::Printer& on) { return output::PrintPlotPage(session, on); });
}

ActionResult ClickPrtPlot(const model::Session& session, toolkit::Desktop& desktop) {
  if (auto refused = RefuseWithoutResults(session, desktop)) return *refused;
  // The default printer may be null; it is passed on unchecked because PrintOn turns null into the
  // printer fault.
  return PrintPlotPageOn(session, desktop, desktop.DefaultPrinter());
}

ActionResult ClickSavePlotPdf(const model::Session& session, toolkit::Desktop& desktop) {
  if (auto refused = RefuseWithoutResults(session, desktop)) return *refused;
  const std::string path = ChooseSaveName(desktop, kPdfFileFilter);
  if (path.empty()) return {Ending::kCancelled};
  // The PDF printer is created only once a name is chosen, and lives until the job has returned.
  const std::unique_ptr<toolkit::Printer> printer = desktop.PdfPrinter(path);
  return PrintPlotPageOn(session, desktop, printer.get());
}

}  // namespace quenzo::actions
