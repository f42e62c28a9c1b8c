#pragma once

#include "model/recovery_table.h"
#include "toolkit/text_grid.h"

namespace quenzo::checks {

// RecDatCheckGrid: the row number, the time text and the Y text of every
// point, at least one numbered row below the heading.
void ShowChangeInHead(const model::RecoveryTable& table, toolkit::TextGrid& check_grid);

// RecDatCheckGrid back to one empty numbered row below the heading.
void ClearCheckGrid(toolkit::TextGrid& check_grid);

}  // namespace quenzo::checks
