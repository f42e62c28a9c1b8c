#pragma once

#include "model/recovery_table.h"
#include "toolkit/text_grid.h"

namespace quenzo::analysis {

// RecDatWeightGrid from scratch: every old row and mark dropped, one
// numbered row per point (at least one), the time and Y texts beside them.
void FillWeightGrid(const model::RecoveryTable& table, toolkit::TextGrid& grid);

}  // namespace quenzo::analysis
