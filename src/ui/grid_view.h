#pragma once

#include <QTableView>

#include <functional>
#include <initializer_list>
#include <vector>

#include "toolkit/cell_position.h"

namespace quenzo::ui {

class GridModel;

// A view of one grid of the core: its heading row two and a half lines
// high, its texts right and bottom aligned, column widths in twips, and one
// rectangular selection that mirrors the grid's current cell and selection
// corner both ways. Nothing is edited in place here.
class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(GridModel& model, std::initializer_list<double> column_widths_twips,
           QWidget* parent = nullptr);

  GridModel& Model() const { return model_; }

  // Told when the user moves the current cell or the selection.
  using SelectionListener =
      std::function<void(toolkit::CellPosition current, toolkit::CellPosition selection_end)>;
  void OnSelectionMoved(SelectionListener listener) { selection_listener_ = std::move(listener); }
  // A key press the grid's owner may take first; true when it was taken.
  void OnKeyPress(std::function<bool(QKeyEvent&)> handler) { key_handler_ = std::move(handler); }

  // Shows the grid's current cell and selection. The view scrolls only when
  // the current cell moved, and then just far enough to show it; otherwise
  // it stays where the user scrolled it.
  void ShowGridSelection();

  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void ApplyColumnWidths();
  void ReportSelection();
  QPoint ScrollPosition() const;
  void ScrollBackTo(QPoint position);

  GridModel& model_;
  std::vector<double> column_widths_twips_;
  SelectionListener selection_listener_;
  std::function<bool(QKeyEvent&)> key_handler_;
  bool showing_grid_selection_ = false;
  // While the view tells the grid of the user's selection, the grid's word
  // that its selection moved is the view's own.
  bool reporting_selection_ = false;
  // The moving end of the selection the view shows, in grid positions.
  toolkit::CellPosition shown_end_{-1, -1};
  QPoint scroll_before_reset_;
};

}  // namespace quenzo::ui
