#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/ignore_list_marks.h"
#include "analysis/weight_grid_fill.h"
#include "model/recovery_table.h"
#include "toolkit/text_grid.h"

namespace {

using quenzo::analysis::ApplyIgnoreList;

// N readings and N saved keys: every other point's key, in reverse order,
// and as many keys that match nothing, so both paths of the lookup count.
void BM_ApplyIgnoreList(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  quenzo::model::RecoveryTable table;
  table.points.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    table.points[i].time_text = std::to_string(i);
    table.points[i].reading_text = std::to_string(10.5 + static_cast<double>(i % 7));
    table.points[i].y_text = "1";
  }
  std::vector<std::string> ignore_list;
  ignore_list.reserve(n);
  for (std::size_t i = n; i-- > 0;) {
    ignore_list.push_back(i % 2 == 0 ? table.points[i].time_text + table.points[i].reading_text
                                     : " missing " + std::to_string(i));
  }
  quenzo::toolkit::TextGrid grid(2, 4, 1, 3);
  quenzo::analysis::FillWeightGrid(table, grid);

  for (auto _ : state) {
    ApplyIgnoreList(table, ignore_list, grid);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(BM_ApplyIgnoreList)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
