/*
 * Prints the report's pages and the plot page as one job. The report leaves the job open, a page
 * turn follows, and the plot page closes it; the faults of both are merged into one outcome.
 */
#include "output/print_report_and_plot.h"

#include <utility>

#include "output/print_plot_page.h"
#include "output/print_results_report.h"
#include "output/print_step.h"

namespace quenzo::output {

model::Outcome PrintReportAndPlot(const model::Session& session, toolkit::Printer& printer) {
  ReportPages report = PrintResultsReportPages(session, printer);
  if (report.printer_works) {
    report.printer_works = PrintStep(report.first_fault, [&] { printer.NewPage(); });
  }
  if (!report.printer_works) {
    printer.AbandonDocument();
    return report.first_fault;
  }
  // The plot page ends the job, or abandons it, itself.
  model::Outcome plot = PrintPlotPage(session, printer);
  if (report.first_fault.flag == model::kFine) return plot;
  model::Outcome first_fault = std::move(report.first_fault);
  // The report's fault stays in front, but the plot decides the flag, since by then the job's end
  // depends on it alone.
  first_fault.flag = plot.flag == model::kFine ? model::kWarning : model::kError;
  model::TakeMessages(first_fault, std::move(plot));
  return first_fault;
}

}  // namespace quenzo::output
