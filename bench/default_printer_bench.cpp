// Send to Printer with a million readings: the printed results report (some
// twenty thousand pages) and the printed plot page, each handed to the
// system's default printer, timed until the job is in the print queue, which
// is as long as the user waits under the wait cursor. Needs a default
// printer; a queue that accepts jobs but is disabled keeps the spooler from
// printing them, e.g.
//   lpadmin -p Bench -E -v cups-pdf:/Bench -P .../CUPS-PDF_opt.ppd
//   lpadmin -d Bench && cupsdisable Bench      (and afterwards: cancel -a Bench)
#include <benchmark/benchmark.h>

#include "output/print_plot_page.h"
#include "output/print_results_report.h"
#include "support/offscreen_application.h"
#include "support/recovering_well.h"
#include "ui/qt_printer.h"

namespace quenzo {
namespace {

template <typename Print>
void SendToDefaultPrinter(benchmark::State& state, Print print) {
  bench::OffscreenApplication();
  bench::ComputedRecoveringWell& run = bench::MillionReadingsComputed();
  for (auto _ : state) {
    ui::QtPrinter printer;
    const model::Outcome printed = print(run.session, printer);
    if (printed.flag != model::kFine) {
      state.SkipWithError(printed.message.c_str());
      break;
    }
  }
}

void BM_SendReportToDefaultPrinterMillionReadings(benchmark::State& state) {
  SendToDefaultPrinter(state, output::PrintResultsReport);
}
BENCHMARK(BM_SendReportToDefaultPrinterMillionReadings)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SendPlotPageToDefaultPrinterMillionReadings(benchmark::State& state) {
  SendToDefaultPrinter(state, output::PrintPlotPage);
}
BENCHMARK(BM_SendPlotPageToDefaultPrinterMillionReadings)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quenzo
