#pragma once

#include <algorithm>
#include <string>

#include "model/derived_grid.h"
#include "model/recovery_table.h"
#include "model/shown_points.h"

namespace quenzo::model {

// RecDatCheckGrid: the row number, the time text and the Y text of each
// point of the check last shown, below a heading row; one empty numbered
// row when none is shown.
class CheckGrid : public DerivedGrid {
 public:
  CheckGrid() : DerivedGrid(3, 1) {}

  int Rows() const override { return 1 + std::max(shown_.Count(), 1); }
  // The points of the table (ShowChangeInHead).
  void Show(const RecoveryTable& table);
  // One empty numbered row (ClearCheckGrid); a grid that is already so is
  // left alone and reports nothing.
  void Clear();

 private:
  std::string BodyText(int row, int column) const override;

  ShownPoints shown_;
};

}  // namespace quenzo::model
