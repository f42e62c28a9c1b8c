/*
 * Times ApplyIgnoreList at 10,000, 100,000 and 1,000,000 points, with as many saved keys as
 * points, and fits the times to a linear cost. The table, the key list and the filled weight grid
 * are built before the timed loop. Each iteration then applies the same list to the same grid,
 * with no reset in between.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/ignore_list_marks.h"
#include "analysis/weight_grid_fill.h"
#include "model/project_record.h"
#include "model/recovery_table.h"
#include "model/weight_grid.h"
#include "toolkit/cell_texts.h"

namespace {

using quenzo::analysis::ApplyIgnoreList;

// N readings and N saved keys: every other point's key, in reverse order,
// and as many keys that match nothing, so both paths of the lookup count.
void BM_ApplyIgnoreList(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  quenzo::model::RecoveryTable table;
  table.points.resize(n);
  quenzo::toolkit::CellTexts texts(3, static_cast<int>(n) + 1);
  for (std::size_t i = 0; i < n; ++i) {
    const int row = static_cast<int>(i) + 1;
    texts.Set(row, quenzo::model::kReadingTimeColumn, std::to_string(i));
    // Levels repeat every seven points, so points 0 and 7 both read 10.500000; the time text, the
    // point's index, is what keeps their keys apart.
    texts.Set(row, quenzo::model::kReadingLevelColumn,
              std::to_string(10.5 + static_cast<double>(i % 7)));
    table.points[i].row = row;
    table.points[i].y = 1;
  }
  table.texts = std::make_shared<const quenzo::toolkit::CellTexts>(std::move(texts));
  table.y_text_count = n;
  std::vector<std::string> ignore_list;
  ignore_list.reserve(n);
  // The test comes before the decrement, so the body sees n - 1 down to 0 and the unsigned index
  // never wraps inside it. With n = 10,000 the first key is " missing 9999" and the last is point
  // 0's own.
  for (std::size_t i = n; i-- > 0;) {
    const quenzo::model::RecoveryPoint& point = table.points[i];
    ignore_list.push_back(i % 2 == 0
                              ? quenzo::model::ReadingKey(quenzo::model::TimeText(table, point),
                                                          quenzo::model::ReadingText(table, point))
                              : " missing " + std::to_string(i));
  }
  quenzo::model::WeightGrid grid;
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
