#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/change_listener.h"
#include "toolkit/grid_source.h"

namespace quenzo::model {

// A grid whose rows show what the analysis derived: a body text is made when
// a view asks for its cell, from what the grid was last filled with; only
// the heading row holds texts of its own. It keeps the current cell and the
// selection like any grid, and reports every change once it is complete,
// one event for a whole block.
class DerivedGrid : public toolkit::GridSource {
 public:
  DerivedGrid(int columns, int fixed_columns);

  // Where this grid reports its changes; nobody by default. The listener
  // must outlive the grid or be replaced first.
  void SetListener(toolkit::ChangeListener& listener) { listener_ = &listener; }

  int Columns() const override { return static_cast<int>(headings_.size()); }
  int FixedRows() const override { return 1; }
  int FixedColumns() const override { return fixed_columns_; }
  // The out_of_range exception for a cell outside the grid.
  std::string CellText(int row, int column) const override;
  std::string_view Heading(int column) const;
  void SetHeading(int column, std::string text);

  toolkit::CellPosition Current() const override { return current_; }
  toolkit::CellPosition SelectionEnd() const override { return selection_end_; }
  // Moves the current cell and collapses the selection onto it.
  void SetCurrent(toolkit::CellPosition cell);
  void SetSelectionEnd(toolkit::CellPosition cell);

 protected:
  // The text of a cell below the heading; the cell lies in the grid.
  virtual std::string BodyText(int row, int column) const = 0;
  // After the number of rows went from `old_rows` to Rows(): the rows from
  // the end are reported added or gone, as a grid of texts would.
  void RowsChanged(int old_rows);
  // After everything changed.
  void Reset();
  void CellsChanged(toolkit::CellBlock block) { listener_->CellsChanged(*this, block); }
  void CheckCell(int row, int column) const;

 private:
  void KeepCurrentInside();

  std::vector<std::string> headings_;
  int fixed_columns_;
  toolkit::CellPosition current_;
  toolkit::CellPosition selection_end_;
  toolkit::ChangeListener* listener_ = &toolkit::NoChangeListener();
};

}  // namespace quenzo::model
