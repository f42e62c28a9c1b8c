#include "analysis/fit_point_selection.h"

#include <string_view>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/project_record.h"
#include "model/session.h"

namespace quenzo::analysis {

model::Outcome SelectFitPoints(model::RecoveryTable& table, model::WeightGrid& grid,
                               std::vector<std::string>& ignore_list) {
  ignore_list.clear();
  // A point with Y <= 0 is marked Ignore, all such marks in one block so that
  // a view hears of them once.
  const int points = static_cast<int>(table.points.size());
  const auto forced = [&](int row) {
    return table.points[static_cast<std::size_t>(row - 1)].y_cm <= 0;
  };
  bool marks_changed = false;
  for (int row = 1; row <= points && !marks_changed; ++row) {
    marks_changed = forced(row) && grid.Mark(row) != kIgnoreMark;
  }
  if (marks_changed) {
    grid.ChangeMarks(1, points, [&](int row, std::string_view mark) {
      return forced(row) ? kIgnoreMark : mark;
    });
  }

  int used = 0;
  int row = 1;
  for (model::RecoveryPoint& point : table.points) {
    const std::string_view mark = grid.Mark(row);
    point.weight = 0;
    if (point.y_cm > 0 && IsUseMark(mark)) {
      ++used;
      point.weight = 1;
    }
    if (IsIgnoreMark(mark)) {
      ignore_list.push_back(
          model::ReadingKey(model::TimeText(table, point), model::ReadingText(table, point)));
    }
    ++row;
  }
  table.used_count = used;
  if (used < 2) {
    return {model::kError,
            "Less than 2 valid (Y>0) data points have been selected (Use) for parameter "
            "estimation. Hydraulic conductivity cannot be estimated."};
  }
  return {};
}

}  // namespace quenzo::analysis
