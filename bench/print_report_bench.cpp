// The printed results report of a million readings: the table runs to some
// twenty thousand pages. Drawn on the recording printer (the layout, and the
// keeping of every one of its twelve million drawing commands), on a printer
// that measures as the recording one and keeps nothing (the layout alone),
// and written as a PDF file (the whole Save to PDF, which keeps nothing of a
// page once it is done).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "output/print_results_report.h"
#include "support/recovering_well.h"
#include "toolkit/discarding_canvas.h"
#include "toolkit/page_printer.h"
#include "toolkit/recording_printer.h"

#ifdef QUENZO_HAS_RENDER
#include "render/pdf_printer.h"
#endif

namespace quenzo {
namespace {

void BM_ReportLayoutMillionReadings(benchmark::State& state) {
  bench::ComputedRecoveringWell& run = bench::MillionReadingsComputed();
  std::size_t pages = 0;
  for (auto _ : state) {
    toolkit::RecordingPrinter printer(11520, 15120);
    output::PrintResultsReport(run.session, printer);
    pages = printer.Pages().size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportLayoutMillionReadings)->Unit(benchmark::kMillisecond);

// Pages that measure text as the recording printer's do and keep nothing.
class MeasuringPage : public toolkit::DiscardingCanvas {
 public:
  using DiscardingCanvas::DiscardingCanvas;
  double TextWidth(std::string_view text) const override {
    return static_cast<double>(text.size()) * metrics_.character_width * font_size_ / 8;
  }
  double TextHeight(std::string_view) const override {
    return metrics_.line_height * font_size_ / 8;
  }
  void SetFont(const toolkit::Font& font) override { font_size_ = font.size; }

 private:
  toolkit::FixedTextMetrics metrics_;
  double font_size_ = 8;
};

class MeasuringPrinter : public toolkit::PagePrinter {
 public:
  void NewPage() override {
    ++pages_;
    ReturnToTopLeft();
  }
  void EndDocument() override {}
  void AbandonDocument() override {}
  int Pages() const { return pages_; }

 protected:
  toolkit::Canvas& Page() override { return page_; }
  const toolkit::Canvas& Page() const override { return page_; }

 private:
  MeasuringPage page_{11520, 15120};
  int pages_ = 1;
};

void BM_ReportLayoutOnlyMillionReadings(benchmark::State& state) {
  bench::ComputedRecoveringWell& run = bench::MillionReadingsComputed();
  int pages = 0;
  for (auto _ : state) {
    MeasuringPrinter printer;
    output::PrintResultsReport(run.session, printer);
    pages = printer.Pages();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportLayoutOnlyMillionReadings)->Unit(benchmark::kMillisecond);

#ifdef QUENZO_HAS_RENDER
void BM_ReportPdfMillionReadings(benchmark::State& state) {
  bench::ComputedRecoveringWell& run = bench::MillionReadingsComputed();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quenzo-report-bench-" + std::to_string(::getpid()) + ".pdf"))
                               .string();
  for (auto _ : state) {
    render::PdfPrinter printer(path);
    output::PrintResultsReport(run.session, printer);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportPdfMillionReadings)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace quenzo
