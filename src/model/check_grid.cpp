/*
 * Takes the row count before swapping in the new points, because RowsChanged must compare the old
 * number of rows with the new one.
 */
#include "model/check_grid.h"

namespace quenzo::model {

void CheckGrid::Show(const RecoveryTable& table) {
  const int old_rows = Rows();
  shown_ = ShownPoints(table);
  RowsChanged(old_rows);
  if (shown_.Count() > 0) CellsChanged({1, kShownTimeColumn, shown_.Count(), kShownYColumn});
}

void CheckGrid::Clear() {
  if (shown_.Count() == 0) return;
  shown_ = {};
  Reset();
}

std::string CheckGrid::BodyText(int row, int column) const { return shown_.CellText(row, column); }

}  // namespace quenzo::model
