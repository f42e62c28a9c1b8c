#pragma once

#include <algorithm>

#include "toolkit/cell_position.h"
#include "toolkit/grid_source.h"

namespace quenzo::actions {

// The selected block of a grid: the current cell and the selection corner,
// whichever way the selection was extended.
inline toolkit::CellBlock SelectedBlock(const toolkit::GridSource& grid) {
  const toolkit::CellPosition a = grid.Current();
  const toolkit::CellPosition b = grid.SelectionEnd();
  return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
          std::max(a.column, b.column)};
}

}  // namespace quenzo::actions
