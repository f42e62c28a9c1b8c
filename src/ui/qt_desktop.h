#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/desktop.h"
#include "ui/qt_printer.h"

namespace quenzo::ui {

// The desktop of the window: message boxes, file dialogs, the wait cursor,
// the clipboard and the screen, over Qt Widgets. Boxes and dialogs open over
// the active window, or over the main window when none is active.
class QtDesktop : public toolkit::Desktop {
 public:
  void SetMainWindow(QWidget* window) { main_window_ = window; }

  std::string OpenFileDialog(std::string_view filter) override;
  toolkit::SaveChoice SaveFileDialog(std::string_view filter, std::string_view proposed) override;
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
  // The system's default printer as it is when a print begins; with none,
  // the print's first step meets the printer fault.
  toolkit::Printer* DefaultPrinter() override { return &printer_; }
  std::unique_ptr<toolkit::Printer> PdfPrinter(const std::string& path) override;

 protected:
  toolkit::Answer ShowMessageBox(std::string_view text, toolkit::Buttons buttons,
                                 std::string_view title) override;

 private:
  QWidget* Parent() const;
  toolkit::SaveChoice FileDialog(std::string_view filter, bool saving, std::string_view proposed);

  QPointer<QWidget> main_window_;
  bool waiting_ = false;
  QtPrinter printer_;
};

}  // namespace quenzo::ui
