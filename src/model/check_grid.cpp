#include "model/check_grid.h"

#include "toolkit/text_grid.h"

namespace quenzo::model {
namespace {

constexpr int kTimeColumn = 1;
constexpr int kYColumn = 2;

}  // namespace

void CheckGrid::Show(const RecoveryTable& table) {
  const int old_rows = Rows();
  shown_ = ShownPoints(table);
  RowsChanged(old_rows);
  if (shown_.Count() > 0) CellsChanged({1, kTimeColumn, shown_.Count(), kYColumn});
}

void CheckGrid::Clear() {
  if (shown_.Count() == 0) return;
  shown_ = {};
  Reset();
}

std::string CheckGrid::BodyText(int row, int column) const {
  switch (column) {
    case 0:
      return std::string(toolkit::RowNumberText(row));
    case kTimeColumn:
      return std::string(shown_.TimeText(row));
    default:
      return shown_.YText(row);
  }
}

}  // namespace quenzo::model
