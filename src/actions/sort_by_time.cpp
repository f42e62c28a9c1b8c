#include "actions/sort_by_time.h"

#include <algorithm>
#include <vector>

#include "actions/sort_index.h"
#include "actions/trapped.h"
#include "checks/recovery_data_check.h"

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
  for (std::size_t i = 0; i < points.size(); ++i) times[i] = points[i].time;
  const std::vector<int> order = SortIndex(times);

  // The check has left every row trimmed and kept exactly the rows with a
  // text: those rows, in sorted order, go first and the empty rows after
  // them; the grid then ends 25 rows after the readings. The texts stay
  // where they are; only the rows' places move.
  toolkit::TextGrid& grid = session.record.readings;
  const int body = grid.Rows() - grid.FixedRows();
  std::vector<int> reading_rows;
  reading_rows.reserve(points.size());
  std::vector<int> empty_rows;
  for (int i = 0; i < body; ++i) {
    const int row = grid.FixedRows() + i;
    const bool has_text = !grid.Cell(row, model::kReadingTimeColumn).empty() ||
                          !grid.Cell(row, model::kReadingLevelColumn).empty();
    (has_text ? reading_rows : empty_rows).push_back(i);
  }
  std::vector<int> permutation;
  permutation.reserve(static_cast<std::size_t>(body));
  for (int position : order) permutation.push_back(reading_rows[static_cast<std::size_t>(position)]);
  permutation.insert(permutation.end(), empty_rows.begin(), empty_rows.end());
  grid.Reorder(permutation);
  const int readings = static_cast<int>(points.size());
  grid.SetRows(grid.FixedRows() +
               std::max(readings + kRowsAfterReadings, model::kReadingRowsAfterReset));
  grid.SetCurrent({1, 1});
  return {};
}

}  // namespace

ActionResult ClickSortByTime(model::Session& session, toolkit::Desktop& desktop) {
  return Trapped(desktop, [&] { return Sort(session, desktop); });
}

}  // namespace quenzo::actions
