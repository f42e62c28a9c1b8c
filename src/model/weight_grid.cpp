/*
 * Keeps the points and the marks of the point-selection grid in step. The number of marks sets the
 * number of rows, while point texts are made by ShownPoints when a cell is read. Filling first
 * empties the grid to its new size, which drops the old marks, and then puts the points in.
 */
#include "model/weight_grid.h"

#include <algorithm>
#include <stdexcept>

namespace quenzo::model {

// Reset comes last, when the new marks that Rows() counts are in place.
void WeightGrid::Refill(ShownPoints shown, int body_rows) {
  shown_ = std::move(shown);
  marks_.assign(static_cast<std::size_t>(std::max(body_rows, 1)), kEmpty);
  other_marks_.clear();
  Reset();
}

void WeightGrid::Fill(const RecoveryTable& table) {
  ShownPoints shown(table);
  const int points = shown.Count();
  EmptyTo(points);
  shown_ = std::move(shown);
  // EmptyTo reports nothing for a grid that is already empty at this size, so the new texts are
  // reported here. Without points one blank row remains.
  if (points > 0) CellsChanged({1, kWeightTimeColumn, points, kWeightYColumn});
}

void WeightGrid::EmptyTo(int body_rows) {
  const std::size_t rows = static_cast<std::size_t>(std::max(body_rows, 1));
  const bool already_empty =
      shown_.Count() == 0 && marks_.size() == rows &&
      std::all_of(marks_.begin(), marks_.end(), [](Code code) { return code == kEmpty; });
  if (already_empty) return;
  Refill({}, body_rows);
}

void WeightGrid::CheckBodyRow(int row) const {
  // Rows() includes the heading, row 0, so the last body row is Rows() - 1.
  if (row < 1 || row >= Rows()) throw std::out_of_range("grid row outside the grid");
}

std::string_view WeightGrid::Mark(int row) const {
  CheckBodyRow(row);
  return StoredMark(row);
}

void WeightGrid::StoreOtherMark(int row, std::string_view mark) {
  // Copied before the old text, which `mark` may view, is replaced.
  std::string text(mark);
  other_marks_[row] = std::move(text);
}

void WeightGrid::SetMark(int row, std::string_view mark) {
  ChangeMarks(row, row, [mark](int, std::string_view) { return mark; });
}

std::string WeightGrid::BodyText(int row, int column) const {
  if (column == kWeightMarkColumn) return std::string(Mark(row));
  return shown_.CellText(row, column);
}

}  // namespace quenzo::model
