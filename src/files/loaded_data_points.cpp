#include "files/loaded_data_points.h"

#include <algorithm>
#include <utility>

namespace quenzo::files {

void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded) {
  toolkit::TextGrid& grid = session.record.readings;
  const int count = loaded.Count();
  grid.SetRows(std::max(count + 26, model::kReadingRowsAfterReset + 1));
  grid.NumberRows();
  for (int row = 1; row <= count; ++row) {
    LoadedDataPoint& point = loaded.points[static_cast<std::size_t>(row - 1)];
    grid.SetCell(row, model::kReadingTimeColumn, std::move(point.time_text));
    grid.SetCell(row, model::kReadingLevelColumn, std::move(point.level_text));
  }
}

}  // namespace quenzo::files
