#include "analysis/weight_grid_fill.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/session.h"

namespace quenzo::analysis {

void FillWeightGrid(const model::RecoveryTable& table, toolkit::TextGrid& grid) {
  const int n = static_cast<int>(table.points.size());
  grid.EmptyTo(std::max(n, 1));
  if (n == 0) return;
  // One block for all the points, so a view hears of them once.
  std::vector<std::string_view> texts;
  texts.reserve(2 * table.points.size());
  for (const model::RecoveryPoint& point : table.points) {
    texts.push_back(point.time_text);
    texts.push_back(point.y_text);
  }
  grid.SetCells({1, model::kWeightTimeColumn, n, model::kWeightYColumn}, texts);
}

}  // namespace quenzo::analysis
