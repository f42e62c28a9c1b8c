#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/cell_position.h"

namespace quenzo::toolkit {

// The start of a UTF-8 text, at most `max_bytes` long, cut before a
// character that would not fit whole.
inline std::string_view TextStart(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t cut = max_bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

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
  // All of the cell's text that a view can show: its start, at most
  // `max_bytes` bytes (TextStart). A cell may hold a text of any length.
  virtual std::string CellTextStart(int row, int column, std::size_t max_bytes) const {
    return std::string(TextStart(CellText(row, column), max_bytes));
  }
  virtual CellPosition Current() const = 0;
  virtual CellPosition SelectionEnd() const = 0;
};

}  // namespace quenzo::toolkit
