#pragma once

#include "model/recovery_table.h"
#include "model/weight_grid.h"

namespace quenzo::analysis {

// RecDatWeightGrid from scratch: every old row and mark dropped, one
// numbered row per point (at least one), the time and Y texts beside them.
void FillWeightGrid(const model::RecoveryTable& table, model::WeightGrid& grid);

}  // namespace quenzo::analysis
