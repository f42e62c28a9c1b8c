#pragma once

#include <string>

#include "toolkit/cell_position.h"

namespace quenzo::toolkit {

// What a view reads of any grid: its size, its fixed rows and columns, the
// text of a cell (made when asked for, so a derived grid of a million rows
// holds no texts) and the current cell with the selection corner.
class GridSource {
 public:
  virtual ~GridSource() = default;

  virtual int Rows() const = 0;
  virtual int Columns() const = 0;
  virtual int FixedRows() const = 0;
  virtual int FixedColumns() const = 0;
  virtual std::string CellText(int row, int column) const = 0;
  virtual CellPosition Current() const = 0;
  virtual CellPosition SelectionEnd() const = 0;
};

}  // namespace quenzo::toolkit
