// The printed results report of a million readings: the table runs to some
// twenty thousand pages. Drawn on the recording printer (the layout, and the
// keeping of every one of its twelve million drawing commands) and written
// as a PDF file (the whole Save to PDF, which keeps nothing of a page once
// it is done).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "output/print_results_report.h"
#include "support/recovering_well.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

#ifdef QUENZO_HAS_RENDER
#include "render/pdf_printer.h"
#endif

namespace quenzo {
namespace {

constexpr int kReadings = 1'000'000;

struct ComputedRun {
  ComputedRun() {
    bench::FillRecoveringWell(session, desktop, kReadings);
    actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
    actions::ClickComputeK(session, desktop);
  }
  model::Session session;
  toolkit::HeadlessDesktop desktop;
};

ComputedRun& Run() {
  static ComputedRun run;
  return run;
}

void BM_ReportLayoutMillionReadings(benchmark::State& state) {
  ComputedRun& run = Run();
  std::size_t pages = 0;
  for (auto _ : state) {
    toolkit::RecordingPrinter printer(11520, 15120);
    output::PrintResultsReport(run.session, printer, run.desktop);
    pages = printer.Pages().size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportLayoutMillionReadings)->Unit(benchmark::kMillisecond);

#ifdef QUENZO_HAS_RENDER
void BM_ReportPdfMillionReadings(benchmark::State& state) {
  ComputedRun& run = Run();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quenzo-report-bench-" + std::to_string(::getpid()) + ".pdf"))
                               .string();
  for (auto _ : state) {
    render::PdfPrinter printer(path);
    output::PrintResultsReport(run.session, printer, run.desktop);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportPdfMillionReadings)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace quenzo
