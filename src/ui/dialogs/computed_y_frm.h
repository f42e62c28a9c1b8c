#pragma once

#include <QDialog>

#include "model/session.h"

class QAbstractItemModel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace quenzo::ui::dialogs {

// "Computation Details": the Close button, the grid ComputeYGrid of each
// point's time, Y and fitted Y, and below it the text box SummaryText with
// the run's details. Made once with the main window, centred on the screen
// and only hidden; it never blocks the main window.
class ComputedYFrm : public QDialog {
  Q_OBJECT

 public:
  // `grid` shows the session's details grid; the window is 2000 twips less
  // high than the main window.
  ComputedYFrm(QAbstractItemModel& grid, const model::Session& session,
               double main_window_height_twips, QWidget* parent);

  // Shows the details text of the last run.
  void ShowDetails();

  QPushButton& CmdClose() const { return *close_; }
  QTableView& ComputeYGrid() const { return *grid_; }
  QPlainTextEdit& SummaryText() const { return *summary_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();

  const model::Session& session_;
  QPushButton* close_;
  QTableView* grid_;
  QPlainTextEdit* summary_;
};

}  // namespace quenzo::ui::dialogs
