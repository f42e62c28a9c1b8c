#include "ui/grid_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

#include "ui/grid_model.h"
#include "ui/twips.h"

namespace quenzo::ui {
namespace {

// Room beside a heading's text inside its section.
constexpr int kHeadingMargin = 12;

}  // namespace

GridView::GridView(GridModel& model, std::initializer_list<double> column_widths_twips,
                   QWidget* parent)
    : QTableView(parent), model_(model), column_widths_twips_(column_widths_twips) {
  setModel(&model_);
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // As wide as its columns and a scroll bar; as high as its place allows.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

  const QFontMetrics metrics(font());
  // Every row one line high, so that a million rows need no measuring.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
  // Two and a half lines: room for the two-line headings.
  QHeaderView* heading = horizontalHeader();
  heading->setDefaultAlignment(Qt::AlignRight | Qt::AlignBottom);
  heading->setFixedHeight(metrics.height() * 5 / 2 + 4);
  // The user may widen a column by dragging its border; a double click on
  // the border fits it to the widest text in the rows shown.
  heading->setSectionResizeMode(QHeaderView::Interactive);
  heading->setHighlightSections(false);
  // The heading row shows no selection. Sharing the view's selection, it
  // would ask at every paint whether each whole column is selected, which
  // walks every row of a column that takes no selection (the row numbers):
  // tens of milliseconds a paint at a million rows.
  heading->setSelectionModel(new QItemSelectionModel(&model_, this));

  // A reset of the grid keeps the view where the user scrolled it.
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { scroll_before_reset_ = ScrollPosition(); });
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    ApplyColumnWidths();
    ScrollBackTo(scroll_before_reset_);
  });
  connect(&model_, &QAbstractItemModel::headerDataChanged, this, &GridView::ApplyColumnWidths);
  ApplyColumnWidths();
}

void GridView::ApplyColumnWidths() {
  const QFontMetrics metrics(horizontalHeader()->font());
  for (int column = 0; column < model_.columnCount(); ++column) {
    const double twips = column < static_cast<int>(column_widths_twips_.size())
                             ? column_widths_twips_[static_cast<std::size_t>(column)]
                             : column_widths_twips_.back();
    // The designed width, widened where this screen's font needs more for
    // the heading.
    int width = TwipsToPixels(twips, *this);
    const QString heading = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
      width = std::max(width, metrics.horizontalAdvance(line) + kHeadingMargin);
    }
    setColumnWidth(column, width);
  }
  updateGeometry();
}

QSize GridView::sizeHint() const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < model_.columnCount(); ++column) width += columnWidth(column);
  return {width, QTableView::sizeHint().height()};
}

void GridView::ShowGridSelection() {
  if (reporting_selection_) return;
  const toolkit::GridSource& grid = model_.Grid();
  // The grid's current cell is the fixed corner of its selection and the
  // selection end the moving one; Qt's current index is the moving one.
  const toolkit::CellPosition current = grid.Current();
  const toolkit::CellPosition end = grid.SelectionEnd();
  showing_grid_selection_ = true;
  if (current.column >= grid.FixedColumns() && current.row >= grid.FixedRows()) {
    const QModelIndex end_index = model_.IndexOf(end);
    const QPoint scrolled = ScrollPosition();
    // Setting the current index scrolls to it; only a move of it may.
    selectionModel()->setCurrentIndex(end_index, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(model_.IndexOf(current), end_index),
                             QItemSelectionModel::ClearAndSelect);
    if (end == shown_end_) {
      ScrollBackTo(scrolled);
    } else {
      scrollTo(end_index, QAbstractItemView::EnsureVisible);
    }
  } else {
    selectionModel()->clearSelection();
  }
  shown_end_ = end;
  showing_grid_selection_ = false;
}

QPoint GridView::ScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void GridView::ScrollBackTo(QPoint position) {
  // The scroll ranges follow the new rows only once the view lays itself out.
  updateGeometries();
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // Tab moves the current cell; Ctrl+Tab and Ctrl+Shift+Tab leave the grid
  // for the next or previous control, as in other tables.
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && (event->modifiers() & Qt::ControlModifier)) {
    focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    return;
  }
  if (key_handler_ && key_handler_(*event)) return;
  QTableView::keyPressEvent(event);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  ReportSelection();
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  ReportSelection();
}

void GridView::ReportSelection() {
  if (showing_grid_selection_ || !selection_listener_) return;
  const QModelIndex moving = currentIndex();
  if (!moving.isValid()) return;
  // The selection is one rectangle that Qt's current index moves: its
  // corner opposite that index is fixed, and is the grid's current cell.
  toolkit::CellPosition fixed = model_.CellOf(moving);
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (!range.contains(moving)) continue;
    const int row = moving.row() == range.top() ? range.bottom() : range.top();
    const int column = moving.column() == range.left() ? range.right() : range.left();
    fixed = model_.CellOf(model_.index(row, column));
  }
  shown_end_ = model_.CellOf(moving);
  reporting_selection_ = true;
  selection_listener_(fixed, shown_end_);
  reporting_selection_ = false;
}

}  // namespace quenzo::ui
