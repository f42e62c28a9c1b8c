#include "model/details_grid.h"

namespace quenzo::model {
namespace {

constexpr int kTimeColumn = 0;
constexpr int kYColumn = 1;
constexpr int kFitYColumn = 2;

}  // namespace

void DetailsGrid::Fill(const ResultsTable& table) {
  // The old rows go and the new ones come, as two changes a view follows.
  int old_rows = Rows();
  table_ = ResultsTable();
  RowsChanged(old_rows);
  old_rows = Rows();
  table_ = table;
  RowsChanged(old_rows);
  if (!table_.empty()) CellsChanged({1, kTimeColumn, Rows() - 1, kFitYColumn});
}

std::string DetailsGrid::BodyText(int row, int column) const {
  const std::size_t i = static_cast<std::size_t>(row - 1);
  switch (column) {
    case kTimeColumn:
      return std::string(table_.TimeText(i));
    case kYColumn:
      return table_.YText(i);
    default:
      return table_.FitYText(i);
  }
}

}  // namespace quenzo::model
