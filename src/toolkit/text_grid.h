#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/cell_texts.h"
#include "toolkit/change_listener.h"
#include "toolkit/grid_source.h"

namespace quenzo::toolkit {

// Whether the first column shows the row numbers "1", "2", … of the rows
// below the heading. Such a column is always numbered as the grid now
// stands, so no operation has to renumber it and it costs no memory.
enum class RowNumbers { kNone, kFirstColumn };

// A grid of text cells that the user's texts live in: fixed heading rows and
// leading columns, a current cell and a selection corner, the texts in one
// compact table. Every change is reported to the grid's listener once it is
// complete, one event for the whole block, so a view never sees a grid
// between a change and its event.
//
// A copy shares the texts; so does Texts(), which lets a derived table read
// the texts as they were without copying them. A change of either side then
// copies only the chunk of rows it touches (CellTexts).
class TextGrid : public GridSource {
 public:
  TextGrid(int rows, int columns, int fixed_rows, int fixed_columns,
           RowNumbers numbers = RowNumbers::kNone);

  // Where this grid reports its changes; nobody by default. The listener
  // must outlive the grid or be replaced first.
  void SetListener(ChangeListener& listener) { listener_ = &listener; }

  int Rows() const override { return texts_->Rows(); }
  int Columns() const override { return texts_->Columns(); }
  int FixedRows() const override { return fixed_rows_; }
  int FixedColumns() const override { return fixed_columns_; }

  // Valid until the next change of the grid.
  std::string_view Cell(int row, int column) const;
  std::string CellText(int row, int column) const override { return std::string(Cell(row, column)); }
  std::string CellTextStart(int row, int column, std::size_t max_bytes) const override {
    return std::string(TextStart(Cell(row, column), max_bytes));
  }
  void SetCell(int row, int column, std::string_view text);
  // Every cell of the block from `texts`, row by row (the block's cells in
  // row-major order); the texts may be the grid's own cells.
  void SetCells(CellBlock block, std::span<const std::string_view> texts);

  // Changing the number of rows keeps the texts of the rows that remain; new
  // rows are empty. Never fewer than the fixed rows.
  void SetRows(int rows);
  // `count` empty rows from `first` on; the rows from there move down.
  void InsertRows(int first, int count);
  void RemoveRows(int first, int count);
  // The body becomes `body_rows` rows: body row i takes the body row that
  // stood order[i]-th (counting from the first row below the heading), and
  // empty rows follow. Rows that `order` leaves out are dropped; it names a
  // row at most once. One step however many rows move, reported as a change
  // of the body's cells when the number of rows stays and as a reset when
  // it does not.
  void Rearrange(std::span<const int> order, int body_rows);
  // Cut to the heading alone, then `body_rows` empty rows below it. A grid
  // that is already so is left alone and reports nothing.
  void EmptyTo(int body_rows);
  // Takes over a whole table laid out as this grid's cells are (this grid's
  // number of columns, the heading rows first); the heading rows keep the
  // grid's own texts. A million rows change hands in one step.
  void TakeTable(CellTexts&& table);
  // The texts as they stand now, unchanged by later edits of the grid. A
  // numbered first column holds no texts there.
  std::shared_ptr<const CellTexts> Texts() const { return texts_; }

  CellPosition Current() const override { return current_; }
  CellPosition SelectionEnd() const override { return selection_end_; }
  // Moves the current cell and collapses the selection onto it.
  void SetCurrent(CellPosition cell);
  void SetSelectionEnd(CellPosition cell);

 private:
  void CheckCell(int row, int column) const;
  bool IsRowNumber(int row, int column) const;
  // The texts to change, no longer shared with any copy.
  CellTexts& OwnTexts();
  void KeepCurrentInside();

  int fixed_rows_;
  int fixed_columns_;
  RowNumbers numbers_;
  std::shared_ptr<CellTexts> texts_;
  CellPosition current_;
  CellPosition selection_end_;
  ChangeListener* listener_ = &NoChangeListener();
};

// The text of a row number, "1", "2", …, valid as long as the program runs.
std::string_view RowNumberText(int number);

}  // namespace quenzo::toolkit
