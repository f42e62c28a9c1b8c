#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/recovery_table.h"
#include "toolkit/cell_texts.h"

namespace quenzo::model {

// The columns both grids give a point: its row number, time and Y.
inline constexpr int kShownTimeColumn = 1;
inline constexpr int kShownYColumn = 2;

// What the check and point-selection grids show of the points of a check,
// rows 1 to Count(): the time text, read from the readings' texts the check
// kept, and the Y text. It shares the table's points and texts, so it costs
// nothing a point, and later changes of the table leave it as it was.
class ShownPoints {
 public:
  ShownPoints() = default;
  explicit ShownPoints(const RecoveryTable& table);

  int Count() const { return static_cast<int>(points_.size()); }
  // Empty for a row past the points.
  std::string_view TimeText(int row) const;
  // Empty for a row past the points and for a point the change in head did
  // not give its Y text.
  std::string YText(int row) const;
  // The row's text in column 0 (its number), kShownTimeColumn or
  // kShownYColumn.
  std::string CellText(int row, int column) const;

 private:
  std::shared_ptr<const toolkit::CellTexts> texts_;
  RecoveryPoints points_;
  int y_text_count_ = 0;
};

}  // namespace quenzo::model
