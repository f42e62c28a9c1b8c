// The batch tool's run of one file in-process, from 10,000 to 4,000,000
// readings: open, the Compute Hydraulic Conductivity panel, Compute K/Plot
// and the results file, as `quenzo-batch --results` does them, without the
// start of a process. The cost per reading at each size shows what a run
// pays once whatever its size; the second argument, the cores the run may
// spread over (0 for all of them), shows how much of the cost per reading
// of a large file comes from spreading its work over the cores.
#include <benchmark/benchmark.h>
#include <oneapi/tbb/task_arena.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/batch_run.h"
#include "support/recovering_well.h"

namespace {

using namespace quenzo;

class GeneratedProjects {
 public:
  GeneratedProjects() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenzo-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~GeneratedProjects() { std::filesystem::remove_all(folder_); }

  // The project of that many readings, written on first use.
  const std::string& Of(int readings) {
    auto [at, added] = paths_.try_emplace(readings);
    if (added) {
      at->second = folder_ + "/r" + std::to_string(readings) + ".qz2";
      bench::WriteRecoveringWellProject(at->second, readings);
    }
    return at->second;
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
  std::map<int, std::string> paths_;
};

GeneratedProjects& Projects() {
  static GeneratedProjects projects;
  return projects;
}

void BM_BatchRunOfOneFile(benchmark::State& state) {
  const int readings = static_cast<int>(state.range(0));
  const std::string& project = Projects().Of(readings);
  const app::BatchRunOutputs outputs{.results_path = Projects().Path("run.res")};
  const std::size_t cores = static_cast<std::size_t>(state.range(1));
  oneapi::tbb::task_arena arena(cores == 0 ? oneapi::tbb::task_arena::automatic
                                            : static_cast<int>(cores));
  for (auto _ : state) {
    arena.execute([&] {
      app::RunProgress progress;
      app::BatchRun run = app::RunBatchFile(project, {}, outputs, {}, {}, progress);
      if (!run.Clean()) state.SkipWithError("the run was not clean");
      benchmark::DoNotOptimize(run);
    });
  }
  state.counters["per_reading"] = benchmark::Counter(
      readings, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchRunOfOneFile)
    ->ArgsProduct({{10'000, 30'000, 100'000, 300'000, 1'000'000, 2'000'000, 4'000'000}, {0, 1}})
    ->ArgNames({"readings", "cores"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
