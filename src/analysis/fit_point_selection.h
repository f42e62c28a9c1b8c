#pragma once

#include <string>
#include <vector>

#include "analysis/least_squares_line.h"
#include "model/outcome.h"
#include "model/recovery_table.h"
#include "model/weight_grid.h"

namespace quenzo::analysis {

// Reads the marks of RecDatWeightGrid into the weights (1 for a "Use" point
// with Y > 0, else 0) and the used count, and rebuilds the ignore list from
// the "Ignore" marks. A point with Y <= 0 is marked "Ignore" first; a mark
// that is neither gives weight 0 and no key. Flag 1 and the message when
// fewer than two points are used.
model::Outcome SelectFitPoints(model::RecoveryTable& table, model::WeightGrid& grid,
                               std::vector<std::string>& ignore_list);
// The same, and in the same pass every point, in order, into `sums`: its
// time in seconds, ln(Y in cm) (0 where Y <= 0) and its new weight.
model::Outcome SelectFitPoints(model::RecoveryTable& table, model::WeightGrid& grid,
                               std::vector<std::string>& ignore_list, LeastSquaresSums& sums);

}  // namespace quenzo::analysis
