#pragma once

#include <string>
#include <vector>

#include "toolkit/grid_source.h"

namespace quenzo::toolkit {

// A grid of text cells, the model behind every grid of the program: fixed
// heading rows and leading columns, a current cell and a selection corner.
// Row 0 is the heading; the first column holds the row numbers. A million
// rows cost a vector of strings.
class TextGrid : public GridSource {
 public:
  TextGrid(int rows, int columns, int fixed_rows, int fixed_columns);

  int Rows() const override { return rows_; }
  int Columns() const override { return columns_; }
  int FixedRows() const override { return fixed_rows_; }
  int FixedColumns() const override { return fixed_columns_; }

  const std::string& Cell(int row, int column) const;
  std::string CellText(int row, int column) const override { return Cell(row, column); }
  void SetCell(int row, int column, std::string text);

  // Changing the number of rows keeps the texts of the rows that remain; new
  // rows are empty. Never fewer than the fixed rows.
  void SetRows(int rows);
  // An empty row at the position; the rows from there move down.
  void InsertRow(int row);
  void RemoveRow(int row);
  // The row numbers "1", "2", … into the first column of every row below the
  // heading.
  void NumberRows();
  // Cut to the heading alone, then `body_rows` empty, numbered rows below it.
  void EmptyTo(int body_rows);
  // Takes over a whole table laid out as this grid's cells are (row-major,
  // this grid's number of columns, the heading rows first); the heading rows
  // keep the grid's own texts. A million rows change hands without a copy.
  void TakeCells(std::vector<std::string>&& cells);

  CellPosition Current() const override { return current_; }
  CellPosition SelectionEnd() const override { return selection_end_; }
  // Moves the current cell and collapses the selection onto it.
  void SetCurrent(CellPosition cell);
  void SetSelectionEnd(CellPosition cell);

 private:
  std::size_t Index(int row, int column) const;

  int rows_;
  int columns_;
  int fixed_rows_;
  int fixed_columns_;
  std::vector<std::string> cells_;  // row-major
  CellPosition current_;
  CellPosition selection_end_;
};

}  // namespace quenzo::toolkit
