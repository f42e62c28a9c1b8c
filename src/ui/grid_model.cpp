#include "ui/grid_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <QString>

#include <algorithm>

#include "render/qt_text.h"

namespace quenzo::ui {
namespace {

using render::FromUtf8;

// The core's headings break their lines with CR LF; a header breaks on LF.
QString HeadingText(const std::string& text) {
  QString heading = FromUtf8(text);
  heading.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return heading;
}

constexpr Qt::Alignment kCellAlignment = Qt::AlignRight | Qt::AlignBottom;

// A cell shows far fewer characters than this, however wide its column; a
// pasted line of a hundred megabytes laid out whole would take seconds at
// every paint.
constexpr std::size_t kShownTextBytes = 4096;

}  // namespace

GridModel::GridModel(const toolkit::GridSource& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(grid.Rows() - grid.FixedRows()),
      columns_(grid.Columns()) {}

QModelIndex GridModel::IndexOf(toolkit::CellPosition cell) const {
  return index(cell.row - grid_.FixedRows(), cell.column);
}

toolkit::CellPosition GridModel::CellOf(const QModelIndex& index) const {
  return {index.row() + grid_.FixedRows(), index.column()};
}

void GridModel::GridReset() {
  beginResetModel();
  rows_ = grid_.Rows() - grid_.FixedRows();
  columns_ = grid_.Columns();
  endResetModel();
}

void GridModel::RowsInserted(int first, int count) {
  if (count <= 0) return;
  beginInsertRows(QModelIndex(), first - grid_.FixedRows(), first - grid_.FixedRows() + count - 1);
  rows_ += count;
  endInsertRows();
}

void GridModel::RowsRemoved(int first, int count) {
  if (count <= 0) return;
  beginRemoveRows(QModelIndex(), first - grid_.FixedRows(), first - grid_.FixedRows() + count - 1);
  rows_ -= count;
  endRemoveRows();
}

void GridModel::CellsChanged(toolkit::CellBlock block) {
  if (block.first_row < grid_.FixedRows()) HeadingsChanged();
  const int first_row = std::max(block.first_row, grid_.FixedRows());
  if (block.last_row < first_row) return;
  Q_EMIT dataChanged(IndexOf({first_row, block.first_column}),
                   IndexOf({block.last_row, block.last_column}));
}

void GridModel::HeadingsChanged() {
  if (columns_ > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const toolkit::CellPosition cell = CellOf(index);
  // The view may ask before it has heard that the grid lost rows.
  if (cell.row >= grid_.Rows() || cell.column >= grid_.Columns()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return FromUtf8(grid_.CellTextStart(cell.row, cell.column, kShownTextBytes));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(kCellAlignment);
    case Qt::BackgroundRole:
      // A fixed column looks like a heading.
      if (cell.column < grid_.FixedColumns()) return QGuiApplication::palette().button();
      return {};
    case Qt::ForegroundRole:
      // Fixed cells are disabled so that they never take the current cell,
      // but they are read as plainly as the others.
      return QGuiApplication::palette().text();
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
  if (role != Qt::DisplayRole) return {};
  if (orientation != Qt::Horizontal || section < 0 || section >= std::min(columns_, grid_.Columns())) {
    return {};
  }
  return HeadingText(grid_.CellText(0, section));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || CellOf(index).column < grid_.FixedColumns()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace quenzo::ui
