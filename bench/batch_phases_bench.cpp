// The phases of one batch run on the generated project of a million
// readings, each timed alone: open, prepare, Compute K/Plot, the results
// file, save and the PNG of the plot.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "model/session.h"
#include "output/plot_the_results.h"
#include "output/results_file.h"
#include "support/recovering_well.h"
#include "toolkit/discarding_canvas.h"
#include "toolkit/headless_desktop.h"

#ifdef QUENZO_HAS_RENDER
#include "render/drawing_file.h"
#endif

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;

class GeneratedProject {
 public:
  GeneratedProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenzo-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    error_ = bench::WriteRecoveringWellProject(Path("million.qz2"), kReadings);
  }
  ~GeneratedProject() { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& error() const { return error_; }

 private:
  std::string folder_;
  std::string error_;
};

const GeneratedProject& Project() {
  static const GeneratedProject project;
  return project;
}

void Open(model::Session& session, toolkit::HeadlessDesktop& desktop) {
  desktop.ScriptFileName(Project().Path("million.qz2"));
  actions::OpenProjectOrInputFile(session, desktop);
}

// A session taken as far as the batch tool takes it before its outputs.
struct ComputedRun {
  ComputedRun() {
    Open(session, desktop);
    actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
    actions::ClickComputeK(session, desktop);
  }
  model::Session session;
  toolkit::HeadlessDesktop desktop;
};

bool Failed(benchmark::State& state, const toolkit::HeadlessDesktop& desktop) {
  if (!Project().error().empty()) {
    state.SkipWithError(Project().error().c_str());
    return true;
  }
  if (!desktop.Messages().empty()) {
    state.SkipWithError(desktop.Messages().front().text.c_str());
    return true;
  }
  return false;
}

void BM_Open(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  // The project is written before the clock starts.
  if (Failed(state, desktop)) return;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<model::Session>();
    state.ResumeTiming();
    Open(*session, desktop);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  Failed(state, desktop);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_Prepare(benchmark::State& state) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  Open(session, desktop);
  for (auto _ : state) actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  Failed(state, desktop);
}
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond);

void BM_ComputeK(benchmark::State& state) {
  ComputedRun run;
  for (auto _ : state) actions::ClickComputeK(run.session, run.desktop);
  Failed(state, run.desktop);
}
BENCHMARK(BM_ComputeK)->Unit(benchmark::kMillisecond);

void BM_ResultsFile(benchmark::State& state) {
  ComputedRun run;
  const std::string path = Project().Path("million.res");
  for (auto _ : state) output::WriteResultsFile(run.session, path);
  Failed(state, run.desktop);
}
BENCHMARK(BM_ResultsFile)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  ComputedRun run;
  const std::string path = Project().Path("saved.qz2");
  for (auto _ : state) files::SaveProjectFile(run.session, path, bench::SaveEverything);
  Failed(state, run.desktop);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The drawing of the plot alone, on a canvas that keeps nothing.
void BM_PlotDrawing(benchmark::State& state) {
  ComputedRun run;
  for (auto _ : state) {
    toolkit::DiscardingCanvas canvas(model::kPlotDefaultWidth, model::kPlotDefaultHeight);
    benchmark::DoNotOptimize(output::PlotTheResults(run.session.summary, canvas));
  }
  Failed(state, run.desktop);
}
BENCHMARK(BM_PlotDrawing)->Unit(benchmark::kMillisecond);

// How the plot would end, as Compute K/Plot learns it to know whether its
// box is due: the drawing with the points only mapped, on several threads.
void BM_PlotOutcome(benchmark::State& state) {
  ComputedRun run;
  for (auto _ : state) {
    benchmark::DoNotOptimize(output::PlotWouldDrawTheFittedLine(run.session.summary));
  }
  Failed(state, run.desktop);
}
BENCHMARK(BM_PlotOutcome)->Unit(benchmark::kMillisecond);

#ifdef QUENZO_HAS_RENDER
void BM_Png(benchmark::State& state) {
  ComputedRun run;
  const std::string path = Project().Path("plot.png");
  for (auto _ : state) {
    render::WriteDrawingFile(path, model::kPlotDefaultWidth, model::kPlotDefaultHeight,
                             [&](toolkit::Canvas& canvas) {
                               output::PlotTheResults(run.session.summary, canvas);
                             });
  }
  Failed(state, run.desktop);
}
BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
