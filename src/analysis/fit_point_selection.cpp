#include "analysis/fit_point_selection.h"

#include "analysis/fit_mark.h"
#include "model/project_record.h"
#include "model/session.h"

namespace quenzo::analysis {

model::Outcome SelectFitPoints(model::RecoveryTable& table, toolkit::TextGrid& grid,
                               std::vector<std::string>& ignore_list) {
  ignore_list.clear();
  int used = 0;
  int row = 1;
  for (model::RecoveryPoint& point : table.points) {
    if (point.y_cm <= 0) grid.SetCell(row, model::kWeightMarkColumn, std::string(kIgnoreMark));
    const std::string_view mark = grid.Cell(row, model::kWeightMarkColumn);
    point.weight = 0;
    if (point.y_cm > 0 && IsUseMark(mark)) {
      ++used;
      point.weight = 1;
    }
    if (IsIgnoreMark(mark))
      ignore_list.push_back(model::ReadingKey(point.time_text, point.reading_text));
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
