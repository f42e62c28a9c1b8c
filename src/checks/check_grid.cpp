#include "checks/check_grid.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quenzo::checks {
namespace {

constexpr int kTimeColumn = 1;
constexpr int kYColumn = 2;

}  // namespace

void ShowChangeInHead(const model::RecoveryTable& table, toolkit::TextGrid& check_grid) {
  const int points = static_cast<int>(table.points.size());
  check_grid.SetRows(std::max(points + 1, 2));
  if (points == 0) return;
  // One block for all the points, so a view hears of them once.
  std::vector<std::string_view> texts;
  texts.reserve(2 * table.points.size());
  for (const model::RecoveryPoint& point : table.points) {
    texts.push_back(point.time_text);
    texts.push_back(point.y_text);
  }
  check_grid.SetCells({1, kTimeColumn, points, kYColumn}, texts);
}

void ClearCheckGrid(toolkit::TextGrid& check_grid) { check_grid.EmptyTo(1); }

}  // namespace quenzo::checks
