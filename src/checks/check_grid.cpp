/*
 * Passes showing and clearing of the check grid on to model::CheckGrid.
 */
#include "checks/check_grid.h"

namespace quenzo::checks {

void ShowChangeInHead(const model::RecoveryTable& table, model::CheckGrid& check_grid) {
  check_grid.Show(table);
}

void ClearCheckGrid(model::CheckGrid& check_grid) { check_grid.Clear(); }

}  // namespace quenzo::checks
