#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/desktop.h"

namespace quenzo::ui {

// The desktop of the window: message boxes, file dialogs, the wait cursor,
// the clipboard and the screen, over Qt Widgets. Boxes and dialogs open over
// the active window, or over the main window when none is active.
class QtDesktop : public toolkit::Desktop {
 public:
  void SetMainWindow(QWidget* window) { main_window_ = window; }

  std::string OpenFileDialog(std::string_view filter) override;
  std::string SaveFileDialog(std::string_view filter) override;
  // The wait cursor is one override cursor for the whole application: any
  // number of requests for it are undone by one request for the normal one.
  void SetWaitCursor(bool waiting) override;
  bool Waiting() const { return waiting_; }
  void ClearClipboard() override;
  void SetClipboardText(std::string_view text) override;
  std::string ClipboardText() override;
  // The primary screen in twips at its logical resolution, the unit in which
  // the window lays itself out.
  toolkit::ScreenSize Screen() const override;
  // No printer is set up yet.
  toolkit::Printer* DefaultPrinter() override { return nullptr; }
  std::unique_ptr<toolkit::Printer> PdfPrinter(const std::string&) override { return nullptr; }

 protected:
  toolkit::Answer ShowMessageBox(std::string_view text, toolkit::Buttons buttons,
                                 std::string_view title) override;

 private:
  QWidget* Parent() const;
  std::string FileDialog(std::string_view filter, bool saving);

  QPointer<QWidget> main_window_;
  bool waiting_ = false;
};

}  // namespace quenzo::ui
