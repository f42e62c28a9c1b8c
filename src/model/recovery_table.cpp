/*
 * Looks up a point's texts by its grid row and converts its numbers through the table's units at
 * each call, keeping no result.
 */
#include "model/recovery_table.h"

#include "model/checked_math.h"
#include "model/number_text.h"
#include "model/project_record.h"

namespace quenzo::model {
namespace {

std::string_view PointCell(const RecoveryTable& table, const RecoveryPoint& point, int column) {
  // A row outside the kept texts gives an empty cell instead of a read past the grid.
  if (!table.texts || point.row < 0 || point.row >= table.texts->Rows()) return {};
  return table.texts->Cell(point.row, column);
}

}  // namespace

std::string_view TimeText(const RecoveryTable& table, const RecoveryPoint& point) {
  return PointCell(table, point, kReadingTimeColumn);
}

std::string_view ReadingText(const RecoveryTable& table, const RecoveryPoint& point) {
  return PointCell(table, point, kReadingLevelColumn);
}

double TimeSeconds(const RecoveryTable& table, const RecoveryPoint& point) {
  return ToSeconds(point.time, table.time_unit);
}

double YCentimetres(const RecoveryTable& table, const RecoveryPoint& point) {
  return ToCentimetres(point.y, table.level_unit);
}

double LnOfPositive(double y_cm) { return y_cm > 0 ? Ln(y_cm) : 0.0; }

double Weight(const RecoveryTable& table, std::size_t i) {
  // A point beyond the weights, as when the vector is still empty, counts as unused.
  return i < table.weights.size() ? table.weights[i] : 0.0;
}

std::string YText(const RecoveryTable& table, std::size_t i) {
  // With 10 points and a count of 4, points 0 to 3 have a text and the rest give an empty one.
  if (i >= table.y_text_count || i >= table.points.size()) return {};
  return SingleGeneralText(ToSingle(table.points[i].y));
}

}  // namespace quenzo::model
