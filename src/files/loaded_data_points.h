#pragma once

#include <string>
#include <vector>

#include "model/session.h"

namespace quenzo::files {

struct LoadedDataPoint {
  std::string time_text;
  std::string level_text;
};

// The readings a file supplied, rows 1 to Count() as points[0] onwards,
// gathered before they go into the recovery-data grid.
struct LoadedDataPoints {
  int Count() const { return static_cast<int>(points.size()); }
  std::vector<LoadedDataPoint> points;
};

// Sizes the readings grid to n + 26 rows with its heading (never fewer than
// 51), numbers them and copies the n readings into rows 1 to n; the other
// cells keep what the reset left in them. The texts move into the grid: a
// million readings are not copied twice.
void LoadRecoveryGrid(model::Session& session, LoadedDataPoints&& loaded);

}  // namespace quenzo::files
