#pragma once

#include <string_view>
#include <utility>

#include "model/session.h"
#include "toolkit/cell_texts.h"

namespace quenzo::files {

// The readings a file supplied, rows 1 to Count(), gathered aside before they
// go into the recovery-data grid. They are kept laid out as the grid's cells
// (a heading row, then the row number, time and water-level texts of each
// row), so that loading them hands the grid the whole table in one step and
// no view ever sees a half-filled grid.
class LoadedDataPoints {
 public:
  LoadedDataPoints();

  int Count() const { return cells_.Rows() - 1; }
  // Room for this many rows and characters, when a reader can tell.
  void Reserve(std::size_t rows, std::size_t characters);
  // A new empty row; its number.
  int AddRow() { return cells_.AppendRow(); }
  // Rows of a time and a water-level text each, laid out as these, read
  // aside, as new last rows.
  void AppendRows(toolkit::CellTexts&& rows) { cells_.AppendRows(std::move(rows)); }
  void SetTimeText(int row, std::string_view text) {
    cells_.Set(row, model::kReadingTimeColumn, text);
  }
  void SetLevelText(int row, std::string_view text) {
    cells_.Set(row, model::kReadingLevelColumn, text);
  }
  std::string_view TimeText(int row) const { return cells_.Cell(row, model::kReadingTimeColumn); }
  std::string_view LevelText(int row) const { return cells_.Cell(row, model::kReadingLevelColumn); }

 private:
  friend void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded);

  toolkit::CellTexts cells_;
};

// Sizes the readings grid to n + 26 rows with its heading (never fewer than
// 51), numbered, and puts the n readings into rows 1 to n; the other cells
// are empty, as the reset left them.
void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded);

}  // namespace quenzo::files
