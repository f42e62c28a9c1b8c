#include "files/loaded_data_points.h"

#include <algorithm>
#include <utility>

namespace quenzo::files {
namespace {

constexpr int kColumns = 3;  // row number, time, water level

// The grid's rows for so many readings: the heading, the readings and 25
// empty rows, but never fewer than 51.
std::size_t GridRows(std::size_t readings) {
  return std::max<std::size_t>(readings + 26, model::kReadingRowsAfterReset + 1);
}

}  // namespace

LoadedDataPoints::LoadedDataPoints() : cells_(kColumns, 1) {}

// The empty rows that loading adds fit in the same room.
void LoadedDataPoints::Reserve(std::size_t rows, std::size_t characters) {
  cells_.Reserve(GridRows(rows), characters);
}

void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded) {
  loaded.cells_.Resize(static_cast<int>(GridRows(static_cast<std::size_t>(loaded.Count()))));
  session.record.readings.TakeTable(std::move(loaded.cells_));
}

}  // namespace quenzo::files
