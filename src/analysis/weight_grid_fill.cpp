#include "analysis/weight_grid_fill.h"

#include <algorithm>

#include "model/session.h"

namespace quenzo::analysis {

void FillWeightGrid(const model::RecoveryTable& table, toolkit::TextGrid& grid) {
  const int n = static_cast<int>(table.points.size());
  grid.EmptyTo(std::max(n, 1));
  for (int i = 1; i <= n; ++i) {
    const model::RecoveryPoint& point = table.points[static_cast<std::size_t>(i - 1)];
    grid.SetCell(i, model::kWeightTimeColumn, point.time_text);
    grid.SetCell(i, model::kWeightYColumn, point.y_text);
  }
}

}  // namespace quenzo::analysis
