#include "files/loaded_data_points.h"

#include <algorithm>
#include <utility>

namespace quenzo::files {
namespace {

constexpr std::size_t kColumns = 3;  // row number, time, water level

// The grid's rows for so many readings: the heading, the readings and 25
// empty rows, but never fewer than 51.
std::size_t GridRows(std::size_t readings) {
  return std::max<std::size_t>(readings + 26, model::kReadingRowsAfterReset + 1);
}

}  // namespace

LoadedDataPoints::LoadedDataPoints() : cells_(kColumns) {}

// The empty rows that loading adds fit in the same room.
void LoadedDataPoints::Reserve(std::size_t rows) { cells_.reserve(GridRows(rows) * kColumns); }

int LoadedDataPoints::AddRow() {
  cells_.resize(cells_.size() + kColumns);
  return ++count_;
}

std::string& LoadedDataPoints::Cell(int row, int column) {
  return cells_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
}

void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded) {
  loaded.cells_.resize(GridRows(static_cast<std::size_t>(loaded.Count())) * kColumns);
  toolkit::TextGrid& grid = session.record.readings;
  grid.TakeCells(std::move(loaded.cells_));
  grid.NumberRows();
}

}  // namespace quenzo::files
