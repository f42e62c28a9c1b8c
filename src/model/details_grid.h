#pragma once

#include <string>

#include "model/derived_grid.h"
#include "model/results_table.h"

namespace quenzo::model {

// ComputeYGrid of the details window: the time text, the Y text and the
// fitted-Y text of each row of the results table it was last filled with,
// below a heading row. It shares that table's rows, so a later run that
// fails leaves the window as it was, at no cost.
class DetailsGrid : public DerivedGrid {
 public:
  DetailsGrid() : DerivedGrid(3, 2) {}

  int Rows() const override { return 1 + static_cast<int>(table_.size()); }
  // The heading row alone, then a row for each row of the table.
  void Fill(const ResultsTable& table);

 private:
  std::string BodyText(int row, int column) const override;

  ResultsTable table_;
};

}  // namespace quenzo::model
