#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quenzo::ui {
class WindowContext;
}

namespace quenzo::ui::dialogs {

class PrintPreview;

// "Print The Plot": the three title lines of the printed plot, which are the
// project's TITLE0 to TITLE2, and the buttons Print, Save as PDF, Preview (the
// page Print would send) and Cancel. Made once
// with the main window, centred on the screen and only hidden; it never
// blocks the main window.
class PrtPlotFrm : public QDialog {
  Q_OBJECT

 public:
  PrtPlotFrm(const WindowContext& context, QWidget* parent);

  QLineEdit& PlotText(int index) const { return *plot_text_[index]; }
  QPushButton& CmdPrtPlot() const { return *print_; }
  QPushButton& CmdCancel() const { return *cancel_; }
  QPushButton& CmdSavePdf() const { return *save_pdf_; }
  QPushButton& CmdPreview() const { return *preview_button_; }
  // The preview window, made when Preview… is first pressed; null before.
  PrintPreview* Preview() const { return preview_; }

 private:
  void Print();
  void SaveAsPdf();
  void ShowPreview();

  const WindowContext& context_;
  QLineEdit* plot_text_[3];
  QPushButton* print_;
  QPushButton* save_pdf_;
  QPushButton* preview_button_;
  QPushButton* cancel_;
  PrintPreview* preview_ = nullptr;
};

}  // namespace quenzo::ui::dialogs
