/*
 * Leaves the rebuilding of the weight grid to WeightGrid's own Fill.
 */
#include "analysis/weight_grid_fill.h"

namespace quenzo::analysis {

void FillWeightGrid(const model::RecoveryTable& table, model::WeightGrid& grid) {
  grid.Fill(table);
}

}  // namespace quenzo::analysis
