/*
 * Keeps the headings, current cell and selection of a grid whose body texts a subclass makes on
 * request. CellText checks the position before calling BodyText, so a subclass can index its data
 * directly. A subclass that changes its data notes the old row count, swaps the data, and then
 * calls RowsChanged or Reset.
 */
#include "model/derived_grid.h"

#include <algorithm>
#include <stdexcept>

namespace quenzo::model {

DerivedGrid::DerivedGrid(int columns, int fixed_columns)
    : headings_(static_cast<std::size_t>(columns)),
      fixed_columns_(fixed_columns),
      current_{1, fixed_columns},
      selection_end_{1, fixed_columns} {}

void DerivedGrid::CheckCell(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) {
    throw std::out_of_range("grid cell outside the grid");
  }
}

std::string DerivedGrid::CellText(int row, int column) const {
  CheckCell(row, column);
  if (row == 0) return headings_[static_cast<std::size_t>(column)];
  return BodyText(row, column);
}

std::string_view DerivedGrid::Heading(int column) const {
  CheckCell(0, column);
  return headings_[static_cast<std::size_t>(column)];
}

void DerivedGrid::SetHeading(int column, std::string text) {
  CheckCell(0, column);
  headings_[static_cast<std::size_t>(column)] = std::move(text);
  listener_->CellsChanged(*this, {0, column, 0, column});
}

void DerivedGrid::SetCurrent(toolkit::CellPosition cell) {
  current_ = cell;
  selection_end_ = cell;
  listener_->SelectionChanged(*this);
}

void DerivedGrid::SetSelectionEnd(toolkit::CellPosition cell) {
  selection_end_ = cell;
  listener_->SelectionChanged(*this);
}

// Clamps rows alone, since the number of columns is fixed at construction. When just the heading
// is left, last is 0 and both cells move onto row 0.
void DerivedGrid::KeepCurrentInside() {
  const int last = Rows() - 1;
  current_.row = std::min(current_.row, last);
  selection_end_.row = std::min(selection_end_.row, last);
}

// Going from 4 rows to 6 reports 2 inserted at row 4; going from 6 to 4 reports 2 removed at row
// 4. An equal count reports nothing, so changed texts need a CellsChanged call of their own.
void DerivedGrid::RowsChanged(int old_rows) {
  const int rows = Rows();
  if (rows > old_rows) {
    listener_->RowsInserted(*this, old_rows, rows - old_rows);
  } else if (rows < old_rows) {
    KeepCurrentInside();
    listener_->RowsRemoved(*this, rows, old_rows - rows);
  }
}

void DerivedGrid::Reset() {
  KeepCurrentInside();
  listener_->GridReset(*this);
}

}  // namespace quenzo::model
