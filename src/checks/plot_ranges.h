#pragma once

#include "model/recovery_table.h"

namespace quenzo::checks {

// The axis ranges of the plot from the points with Y > 0, in the entered
// units: the time axis from 0 to the latest such time, the Y axis between the
// powers of ten around the smallest and the largest Y, no wider than 1e-7 to
// 1e6. A single point widens the ranges; no point gives 0..10 and 1..10.
void ComputePlotRanges(model::RecoveryTable& table);

}  // namespace quenzo::checks
