#pragma once

#include <QAbstractTableModel>

#include "toolkit/cell_position.h"
#include "toolkit/grid_source.h"

namespace quenzo::ui {

// A table model over any grid of the core. Row 0 of the grid is the
// heading, shown as the horizontal header; the columns are the grid's own,
// the fixed ones (the row numbers first) shown like headers and never taking
// the current cell or the selection. A cell text is made only when the view
// asks for it, so a grid of a million rows costs the view nothing per row.
//
// The core changes a grid first and reports it afterwards, so each method
// below is called once the grid already has its new shape.
class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(const toolkit::GridSource& grid, QObject* parent = nullptr);

  const toolkit::GridSource& Grid() const { return grid_; }

  // Between a grid position and a model index: the fixed rows are the header.
  QModelIndex IndexOf(toolkit::CellPosition cell) const;
  toolkit::CellPosition CellOf(const QModelIndex& index) const;

  void GridReset();
  void RowsInserted(int first, int count);
  void RowsRemoved(int first, int count);
  void CellsChanged(toolkit::CellBlock block);
  void HeadingsChanged();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const toolkit::GridSource& grid_;
  int rows_;  // the data rows the view has been told of
  int columns_;
};

}  // namespace quenzo::ui
