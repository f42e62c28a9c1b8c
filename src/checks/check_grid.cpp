#include "checks/check_grid.h"

#include <algorithm>

namespace quenzo::checks {
namespace {

constexpr int kTimeColumn = 1;
constexpr int kYColumn = 2;

}  // namespace

void ShowChangeInHead(const model::RecoveryTable& table, toolkit::TextGrid& check_grid) {
  const int points = static_cast<int>(table.points.size());
  check_grid.SetRows(std::max(points + 1, 2));
  for (int i = 0; i < points; ++i) {
    const model::RecoveryPoint& point = table.points[static_cast<std::size_t>(i)];
    check_grid.SetCell(i + 1, kTimeColumn, point.time_text);
    check_grid.SetCell(i + 1, kYColumn, point.y_text);
  }
}

void ClearCheckGrid(toolkit::TextGrid& check_grid) { check_grid.EmptyTo(1); }

}  // namespace quenzo::checks
