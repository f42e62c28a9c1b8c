#include "actions/sort_by_time.h"

#include <algorithm>
#include <vector>

#include "actions/sort_index.h"
#include "actions/trapped.h"
#include "checks/recovery_data_check.h"
#include "toolkit/cell_texts.h"

namespace quenzo::actions {
namespace {

constexpr std::string_view kSortQuestion = "Sort the Recovery Data by time?";
constexpr std::string_view kSortTitle = "Confirm Sort";
constexpr int kRowsAfterReadings = 25;

ActionResult Sort(model::Session& session, toolkit::Desktop& desktop) {
  if (desktop.MessageBox(kSortQuestion, toolkit::Buttons::kOkCancel, kSortTitle) !=
      toolkit::Answer::kOk) {
    return {Ending::kCancelled};
  }
  model::RecoveryTable& table = session.analysis.recovery;
  const model::Outcome checked = checks::CheckRecoveryData(session.record, table, desktop);
  if (checked.flag == model::kError) {
    if (!checked.shown) desktop.MessageBox(checked.message, toolkit::Buttons::kOk);
    return {Ending::kStopped, checked.flag, checked.message};
  }
  const std::vector<model::RecoveryPoint>& points = table.points;
  if (points.empty()) return {};

  std::vector<double> times(points.size());
  std::size_t characters = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    times[i] = points[i].time;
    characters += points[i].time_text.size() + points[i].reading_text.size();
  }
  const std::vector<int> order = SortIndex(times);

  toolkit::TextGrid& grid = session.record.readings;
  const int readings = static_cast<int>(points.size());
  const int body_rows = std::max(readings + kRowsAfterReadings, model::kReadingRowsAfterReset);
  toolkit::CellTexts sorted(grid.Columns(), body_rows + grid.FixedRows());
  sorted.Reserve(static_cast<std::size_t>(sorted.Rows()), characters);
  for (int i = 0; i < readings; ++i) {
    const model::RecoveryPoint& point = points[static_cast<std::size_t>(order[i])];
    const int row = grid.FixedRows() + i;
    sorted.Set(row, model::kReadingTimeColumn, point.time_text);
    sorted.Set(row, model::kReadingLevelColumn, point.reading_text);
  }
  grid.TakeTable(std::move(sorted));
  grid.SetCurrent({1, 1});
  return {};
}

}  // namespace

ActionResult ClickSortByTime(model::Session& session, toolkit::Desktop& desktop) {
  return Trapped(desktop, [&] { return Sort(session, desktop); });
}

}  // namespace quenzo::actions
