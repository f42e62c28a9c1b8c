#pragma once

#include <QDialog>

class QTextBrowser;

namespace quenzo::ui::dialogs {

// "Quenzo Help": the user guide with its pictures, built into the program,
// in a window beside the main window. Made once and only hidden when
// closed, so that it keeps its place in the guide.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  QTextBrowser& Guide() const { return *guide_; }

 private:
  QTextBrowser* guide_;
};

}  // namespace quenzo::ui::dialogs
