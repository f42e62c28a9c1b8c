#include "analysis/fit_point_selection.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/project_record.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::analysis {
namespace {

// The points are read in blocks of so many, on several threads at once when
// there are many; what a block found is taken in block order, so the keys and
// the sums come out as one pass in point order would make them.
constexpr std::size_t kPointsPerBlock = 4096;

struct FitTerm {
  double x;
  double y;
  double w;
};

struct BlockSelection {
  int used = 0;
  std::vector<std::string> ignore_keys;
  std::vector<FitTerm> terms;  // one per point, when the sums are wanted
};

// Weights the points [first, end) and gathers their keys and terms. The
// points are only read, so the grids that share them keep sharing them.
BlockSelection SelectBlock(const model::RecoveryTable& table, std::vector<std::uint8_t>& weights,
                           const model::WeightGrid& grid, std::size_t first, bool with_terms) {
  const std::size_t end = std::min(table.points.size(), first + kPointsPerBlock);
  BlockSelection block;
  if (with_terms) block.terms.reserve(end - first);
  for (std::size_t i = first; i < end; ++i) {
    const model::RecoveryPoint& point = table.points[i];
    const std::string_view mark = grid.Mark(static_cast<int>(i) + 1);
    const double y_cm = model::YCentimetres(table, point);
    std::uint8_t weight = 0;
    if (y_cm > 0 && IsUseMark(mark)) {
      ++block.used;
      weight = 1;
    }
    weights[i] = weight;
    if (IsIgnoreMark(mark)) {
      block.ignore_keys.push_back(
          model::ReadingKey(model::TimeText(table, point), model::ReadingText(table, point)));
    }
    if (with_terms) {
      block.terms.push_back({model::TimeSeconds(table, point), model::LnOfPositive(y_cm),
                             static_cast<double>(weight)});
    }
  }
  return block;
}

model::Outcome Select(model::RecoveryTable& table, model::WeightGrid& grid,
                      std::vector<std::string>& ignore_list, LeastSquaresSums* sums) {
  ignore_list.clear();
  const model::RecoveryTable& points = table;
  // A point with Y <= 0 is marked Ignore, all such marks in one block so that
  // a view hears of them once.
  const int count = static_cast<int>(points.points.size());
  const auto forced = [&](int row) {
    return model::YCentimetres(points, points.points[static_cast<std::size_t>(row - 1)]) <= 0;
  };
  bool marks_changed = false;
  for (int row = 1; row <= count && !marks_changed; ++row) {
    marks_changed = forced(row) && grid.Mark(row) != kIgnoreMark;
  }
  if (marks_changed) {
    grid.ChangeMarks(
        1, count, [&](int row, std::string_view mark) { return forced(row) ? kIgnoreMark : mark; });
  }

  table.weights.assign(points.points.size(), 0);
  int used = 0;
  const auto take = [&](std::size_t, BlockSelection& block) {
    used += block.used;
    ignore_list.insert(ignore_list.end(), std::make_move_iterator(block.ignore_keys.begin()),
                       std::make_move_iterator(block.ignore_keys.end()));
    for (const FitTerm& term : block.terms) sums->Add(term.x, term.y, term.w);
  };
  const auto select = [&](std::size_t block) {
    return SelectBlock(points, table.weights, grid, block * kPointsPerBlock, sums != nullptr);
  };
  toolkit::RunBlocksInOrder<BlockSelection>(
      points.points.size(), kPointsPerBlock, select, take);

  table.used_count = used;
  if (used < 2) {
    return {model::kError,
            "Less than 2 valid (Y>0) data points have been selected (Use) for parameter "
            "estimation. Hydraulic conductivity cannot be estimated."};
  }
  return {};
}

}  // namespace

model::Outcome SelectFitPoints(model::RecoveryTable& table, model::WeightGrid& grid,
                               std::vector<std::string>& ignore_list) {
  return Select(table, grid, ignore_list, nullptr);
}

model::Outcome SelectFitPoints(model::RecoveryTable& table, model::WeightGrid& grid,
                               std::vector<std::string>& ignore_list, LeastSquaresSums& sums) {
  return Select(table, grid, ignore_list, &sums);
}

}  // namespace quenzo::analysis
