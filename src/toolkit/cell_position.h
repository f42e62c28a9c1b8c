#pragma once

namespace quenzo::toolkit {

struct CellPosition {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// A rectangle of cells, both corners included.
struct CellBlock {
  int first_row = 0;
  int first_column = 0;
  int last_row = 0;
  int last_column = 0;
  friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

}  // namespace quenzo::toolkit
