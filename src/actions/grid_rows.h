#pragma once

#include <string_view>

#include "actions/action_result.h"
#include "toolkit/desktop.h"
#include "toolkit/text_grid.h"

namespace quenzo::actions {

// Where the Insert Rows box puts the new rows.
enum class InsertPlace { kBeforeCurrentRow = 0, kAfterCurrentRow = 1 };

// OK of the Insert Rows box: `count_text` read as a number and rounded to
// the nearest whole number, halves to the even one. That many empty rows go
// in before (or after) the row at the moving end of the selection, in one
// insertion; the first of them becomes current. A count below 1 inserts
// nothing. Completed: the box closes. Stopped: a count that is not a number
// (its message) or out of range (the common fault message); the box stays.
ActionResult InsertRowsOk(toolkit::TextGrid& grid, toolkit::Desktop& desktop,
                          std::string_view count_text, InsertPlace place);

// ConfirmDeleteRows: yes without a question when the rows' texts are all
// empty; otherwise the user's answer to whether data may be lost.
bool ConfirmDeleteRows(const toolkit::TextGrid& grid, int first_row, int last_row,
                       toolkit::Desktop& desktop);

// Delete Rows: removes the selected rows once confirmed, in one removal,
// topping the grid up with empty rows to 50 below the heading. Either way
// the row where the selection began (or the last row) becomes current.
ActionResult DeleteRows(toolkit::TextGrid& grid, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
