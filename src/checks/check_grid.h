#pragma once

#include "model/check_grid.h"
#include "model/recovery_table.h"

namespace quenzo::checks {

// RecDatCheckGrid: the row number, the time text and the Y text of every
// point, at least one numbered row below the heading.
void ShowChangeInHead(const model::RecoveryTable& table, model::CheckGrid& check_grid);

// RecDatCheckGrid back to one empty numbered row below the heading.
void ClearCheckGrid(model::CheckGrid& check_grid);

}  // namespace quenzo::checks
