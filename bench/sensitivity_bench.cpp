// The sensitivity of K to the analyst's choices on a million readings, as
// `quenzo-batch --sensitivity` computes it: the batch run of one file
// without it and with it, in-process. The entries share the prepared
// analysis (the readings are read, checked and prepared once), so the run
// with them should take at most three times the run without.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/batch_run.h"
#include "support/recovering_well.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;

// The project, written once for every benchmark of the binary.
const std::string& Project() {
  static const std::string path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quenzo-sensitivity-XXXXXX").string();
    const std::string file = std::string(mkdtemp(pattern.data())) + "/well.qz2";
    bench::WriteRecoveringWellProject(file, kReadings);
    return file;
  }();
  return path;
}

void BM_BatchRun(benchmark::State& state) {
  const app::BatchRunChoices choices{.sensitivity = state.range(0) == 1};
  for (auto _ : state) {
    app::RunProgress progress;
    app::BatchRun run = app::RunBatchFile(Project(), choices, {}, {}, {}, progress);
    if (!run.Clean()) state.SkipWithError("the run was not clean");
    if (choices.sensitivity && !run.sensitivity) state.SkipWithError("no sensitivity");
    benchmark::DoNotOptimize(run);
  }
}
BENCHMARK(BM_BatchRun)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sensitivity")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
