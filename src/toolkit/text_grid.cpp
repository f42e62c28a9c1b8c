#include "toolkit/text_grid.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace quenzo::toolkit {

TextGrid::TextGrid(int rows, int columns, int fixed_rows, int fixed_columns)
    : rows_(std::max(rows, fixed_rows)),
      columns_(columns),
      fixed_rows_(fixed_rows),
      fixed_columns_(fixed_columns),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns)),
      current_{fixed_rows, fixed_columns},
      selection_end_{fixed_rows, fixed_columns} {}

std::size_t TextGrid::Index(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    throw std::out_of_range("grid cell outside the grid");
  }
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column);
}

const std::string& TextGrid::Cell(int row, int column) const { return cells_[Index(row, column)]; }

void TextGrid::SetCell(int row, int column, std::string text) {
  cells_[Index(row, column)] = std::move(text);
}

void TextGrid::SetRows(int rows) {
  rows_ = std::max(rows, fixed_rows_);
  cells_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_));
  const int last = rows_ - 1;
  current_.row = std::min(current_.row, last);
  selection_end_.row = std::min(selection_end_.row, last);
}

void TextGrid::InsertRow(int row) {
  if (row < fixed_rows_ || row > rows_) throw std::out_of_range("row outside the grid");
  const auto at = cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
  cells_.insert(at, static_cast<std::size_t>(columns_), std::string());
  ++rows_;
}

void TextGrid::RemoveRow(int row) {
  if (row < fixed_rows_ || row >= rows_) throw std::out_of_range("row outside the grid");
  const auto at = cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
  cells_.erase(at, at + columns_);
  SetRows(rows_ - 1);
}

void TextGrid::NumberRows() {
  char digits[16];
  for (int row = fixed_rows_; row < rows_; ++row) {
    char* end = std::to_chars(digits, digits + sizeof digits, row - fixed_rows_ + 1).ptr;
    cells_[Index(row, 0)].assign(digits, static_cast<std::size_t>(end - digits));
  }
}

void TextGrid::EmptyTo(int body_rows) {
  SetRows(fixed_rows_);
  SetRows(fixed_rows_ + body_rows);
  NumberRows();
}

void TextGrid::TakeCells(std::vector<std::string>&& cells) {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  const std::size_t heading_cells = static_cast<std::size_t>(fixed_rows_) * columns;
  if (cells.size() % columns != 0 || cells.size() < heading_cells) {
    throw std::invalid_argument("cells not laid out as the grid's");
  }
  for (std::size_t i = 0; i < heading_cells; ++i) cells[i] = std::move(cells_[i]);
  cells_.swap(cells);
  cells.clear();
  SetRows(static_cast<int>(cells_.size() / columns));
}

void TextGrid::SetCurrent(CellPosition cell) {
  current_ = cell;
  selection_end_ = cell;
}

void TextGrid::SetSelectionEnd(CellPosition cell) { selection_end_ = cell; }

}  // namespace quenzo::toolkit
