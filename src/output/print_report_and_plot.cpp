#include "output/print_report_and_plot.h"

#include "output/print_plot_page.h"
#include "output/print_results_report.h"
#include "output/print_step.h"

namespace quenzo::output {

model::Outcome PrintReportAndPlot(const model::Session& session, toolkit::Printer& printer,
                                  toolkit::Desktop& desktop) {
  ReportPages report = PrintResultsReportPages(session, printer, desktop);
  if (report.printer_works) {
    report.printer_works = PrintStep(desktop, report.first_fault, [&] { printer.NewPage(); });
  }
  if (!report.printer_works) {
    printer.AbandonDocument();
    return report.first_fault;
  }
  // The plot page ends the job, or abandons it, itself.
  const model::Outcome plot = PrintPlotPage(session, printer, desktop);
  if (report.first_fault.flag == model::kFine) return plot;
  model::Outcome first_fault = report.first_fault;
  first_fault.flag = plot.flag == model::kFine ? model::kWarning : model::kError;
  return first_fault;
}

}  // namespace quenzo::output
