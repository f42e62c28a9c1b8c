/*
 * Gives grid cells their texts on demand: a row counted from 1 picks a point, whose stored
 * readings row leads to its time text and whose number is formatted as its Y text.
 */
#include "model/shown_points.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/project_record.h"
#include "toolkit/text_grid.h"

namespace quenzo::model {

// The Y text count is cut to the number of points, so that the one bound check in YText also keeps
// its index inside points_.
ShownPoints::ShownPoints(const RecoveryTable& table)
    : texts_(table.texts),
      points_(table.points),
      y_text_count_(static_cast<int>(std::min(table.y_text_count, table.points.size()))) {}

std::string_view ShownPoints::TimeText(int row) const {
  if (row < 1 || row > Count() || !texts_) return {};
  // Grid row 1 is points_[0], whose own row field then indexes the readings' texts.
  const int texts_row = points_[static_cast<std::size_t>(row - 1)].row;
  if (texts_row < 0 || texts_row >= texts_->Rows()) return {};
  return texts_->Cell(texts_row, kReadingTimeColumn);
}

std::string ShownPoints::YText(int row) const {
  if (row < 1 || row > y_text_count_) return {};
  return SingleGeneralText(static_cast<float>(points_[static_cast<std::size_t>(row - 1)].y));
}

std::string ShownPoints::CellText(int row, int column) const {
  switch (column) {
    case 0:
      return std::string(toolkit::RowNumberText(row));
    case kShownTimeColumn:
      return std::string(TimeText(row));
    default:
      return YText(row);
  }
}

}  // namespace quenzo::model
