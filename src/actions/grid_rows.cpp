/*
 * Inserts and removes whole rows of a grid at the user's request. Both actions run inside Trapped,
 * so a fault thrown in them, such as a count out of range, is dealt with there. Each sets the
 * current cell last, because the change decides which rows exist.
 */
#include "actions/grid_rows.h"

#include <cmath>
#include <string>

#include "actions/grid_selection.h"
#include "actions/trapped.h"
#include "model/fault.h"
#include "model/numeric_text.h"
#include "model/project_record.h"

namespace quenzo::actions {
namespace {

constexpr std::string_view kCountNotNumeric =
    "Value entered for the number of rows cannot be evaluated as a number. Please re-enter.";
constexpr std::string_view kRowsContainData =
    "The rows contain data. Are you sure you want to delete the selected rows (data in deleted "
    "rows is lost)?";
// The grid keeps at least this many rows below its heading.
constexpr int kFewestDataRows = model::kReadingRowsAfterReset;

// The count as the box's 16-bit whole number: nearest, halves to even.
int RoundedCount(double value) {
  const double rounded = std::nearbyint(value);
  // The test is written as a negation so that a NaN fails it too. 32767.5 rounds to 32768 and
  // overflows, while 2.5 gives 2.
  if (!(rounded >= -32768 && rounded <= 32767)) throw model::Fault(model::FaultCode::kOverflow);
  return static_cast<int>(rounded);
}

}  // namespace

ActionResult InsertRowsOk(toolkit::TextGrid& grid, toolkit::Desktop& desktop,
                          std::string_view count_text, InsertPlace place) {
  return Trapped(desktop, [&]() -> ActionResult {
    const std::optional<double> value = model::ParseNumber(count_text);
    if (!value) {
      desktop.MessageBox(kCountNotNumeric, toolkit::Buttons::kOk);
      return {Ending::kStopped, model::kError, std::string(kCountNotNumeric)};
    }
    const int count = RoundedCount(*value);
    if (count < 1) return {};
    // This is both where the rows go in and the index of the first new one: after row 7 gives 8.
    const int row = grid.SelectionEnd().row + (place == InsertPlace::kAfterCurrentRow ? 1 : 0);
    grid.InsertRows(row, count);
    grid.SetCurrent({row, 1});
    return {};
  });
}

bool ConfirmDeleteRows(const toolkit::TextGrid& grid, int first_row, int last_row,
                       toolkit::Desktop& desktop) {
  for (int row = first_row; row <= last_row; ++row) {
    // Fixed columns are passed over, so texts in them do not count as data.
    for (int column = grid.FixedColumns(); column < grid.Columns(); ++column) {
      if (!grid.Cell(row, column).empty()) {
        return desktop.MessageBox(kRowsContainData, toolkit::Buttons::kYesNo) ==
               toolkit::Answer::kYes;
      }
    }
  }
  return true;
}

ActionResult DeleteRows(toolkit::TextGrid& grid, toolkit::Desktop& desktop) {
  return Trapped(desktop, [&]() -> ActionResult {
    const toolkit::CellBlock selection = SelectedBlock(grid);
    const bool confirmed =
        ConfirmDeleteRows(grid, selection.first_row, selection.last_row, desktop);
    if (confirmed) {
      grid.RemoveRows(selection.first_row, selection.last_row - selection.first_row + 1);
      // One is added for the heading row: with 50 data rows as the least, a grid left with 40 rows
      // is brought to 51.
      if (grid.Rows() < kFewestDataRows + 1) grid.SetRows(kFewestDataRows + 1);
    }
    // Removing the last rows can leave first_row past the end: with rows 90 to 99 of 100 gone, row
    // 89 becomes current.
    grid.SetCurrent({std::min(selection.first_row, grid.Rows() - 1), 1});
    if (!confirmed) return {Ending::kCancelled};
    return {};
  });
}

}  // namespace quenzo::actions
