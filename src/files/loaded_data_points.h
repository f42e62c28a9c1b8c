#pragma once

#include <string>
#include <vector>

#include "model/session.h"

namespace quenzo::files {

// The readings a file supplied, rows 1 to Count(), gathered before they go
// into the recovery-data grid. They are kept laid out as the grid's cells
// (a heading row, then the row number, time and water-level texts of each
// row), so that loading them hands the grid one vector instead of moving a
// million texts.
class LoadedDataPoints {
 public:
  LoadedDataPoints();

  int Count() const { return count_; }
  // Room for this many rows, when a reader can tell.
  void Reserve(std::size_t rows);
  // A new empty row; its number.
  int AddRow();
  std::string& TimeText(int row) { return Cell(row, model::kReadingTimeColumn); }
  std::string& LevelText(int row) { return Cell(row, model::kReadingLevelColumn); }

 private:
  friend void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded);
  std::string& Cell(int row, int column);

  int count_ = 0;
  std::vector<std::string> cells_;
};

// Sizes the readings grid to n + 26 rows with its heading (never fewer than
// 51), numbers them and puts the n readings into rows 1 to n; the other cells
// are empty, as the reset left them.
void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded);

}  // namespace quenzo::files
