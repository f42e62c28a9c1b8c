#pragma once

#include <QDialog>

class QRadioButton;
class QPushButton;

namespace quenzo::ui {
class WindowContext;
}

namespace quenzo::ui::dialogs {

class PrintPreview;

// "Print/Save the Results": sends the results report to the printer, saves
// it as a results file, or saves the printed pages as a PDF file; Preview…
// shows the pages Send to Printer would send. Made once with the main window and only hidden, so
// the option chosen survives between uses; it never blocks the main window.
class PrtResults : public QDialog {
  Q_OBJECT

 public:
  PrtResults(const WindowContext& context, QWidget* parent);

  QRadioButton& SendToPrinter() const { return *option_[0]; }
  QRadioButton& SaveToFile() const { return *option_[1]; }
  QPushButton& CmdPrtResults() const { return *ok_; }
  QPushButton& CmdPreview() const { return *preview_button_; }
  // The preview window, made when Preview… is first pressed; null before.
  PrintPreview* Preview() const { return preview_; }

 private:
  void CarryOutOption();
  void ShowPreview();

  const WindowContext& context_;
  QRadioButton* option_[3];
  QPushButton* ok_;
  QPushButton* preview_button_;
  PrintPreview* preview_ = nullptr;
};

}  // namespace quenzo::ui::dialogs
