#include "actions/sort_by_time.h"

#include <algorithm>
#include <vector>

#include "actions/shown_messages.h"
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
  const model::Outcome checked = checks::CheckRecoveryData(session.record, table);
  if (checked.flag == model::kError) {
    ShowOutcome(desktop, checked);
    return {Ending::kStopped, checked.flag, checked.message};
  }
  const model::RecoveryPoints& points = table.points;
  if (points.empty()) return {};
  std::vector<double> times(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) times[i] = points[i].time;
  const std::vector<int> order = SortIndex(times);

  // The check has left every row trimmed and kept exactly the rows with a
  // text: those rows, in sorted order, make the new grid, 25 empty rows
  // after them (50 rows at least), in one pass. The check's own share of the
  // texts is let go first, so that the texts in the old order are freed as
  // soon as the rows have moved: its points name rows of the order that is
  // about to go.
  toolkit::TextGrid& grid = session.record.readings;
  std::vector<int> sorted_rows(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted_rows[i] = points[static_cast<std::size_t>(order[i])].row - grid.FixedRows();
  }
  table.texts.reset();
  const int readings = static_cast<int>(points.size());
  grid.Rearrange(sorted_rows, std::max(readings + kRowsAfterReadings, model::kReadingRowsAfterReset));
  grid.SetCurrent({1, 1});
  return {};
}

}  // namespace

ActionResult ClickSortByTime(model::Session& session, toolkit::Desktop& desktop) {
  return Trapped(desktop, [&] { return Sort(session, desktop); });
}

}  // namespace quenzo::actions
