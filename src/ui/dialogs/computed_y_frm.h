#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace quenzo::ui {
class GridModel;
class GridView;
class WindowContext;
}  // namespace quenzo::ui

namespace quenzo::ui::dialogs {

// "Computation Details": the Close button, the grid ComputeYGrid of each
// point's time, Y and fitted Y, and below it the text box SummaryText with
// the run's details. Made once with the main window, centred on the screen
// and only hidden; it never blocks the main window.
class ComputedYFrm : public QDialog {
  Q_OBJECT

 public:
  // The window is 2000 twips less high than the main window.
  ComputedYFrm(const WindowContext& context, double main_window_height_twips, QWidget* parent);

  QPushButton& CmdClose() const { return *close_; }
  GridView& ComputeYGrid() const { return *grid_; }
  QPlainTextEdit& SummaryText() const { return *summary_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();
  void ShowDetails();

  const WindowContext& context_;
  QPushButton* close_;
  GridModel* model_;
  GridView* grid_;
  QPlainTextEdit* summary_;
};

}  // namespace quenzo::ui::dialogs
