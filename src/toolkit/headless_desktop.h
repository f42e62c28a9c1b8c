#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/desktop.h"

namespace quenzo::toolkit {

struct ShownMessage {
  std::string text;
  Buttons buttons = Buttons::kOk;
  std::string title;
};

// A desktop without a window: message boxes and file dialogs are answered
// from a script, and everything shown is recorded. Tests and the batch tool
// drive the core through it.
class HeadlessDesktop : public Desktop {
 public:
  // Answers used in turn; when the script runs out a box is answered with its
  // first button (OK or Yes) and a dialog with the empty name (cancelled).
  void ScriptAnswer(Answer answer) { answers_.push_back(answer); }
  // A name chosen in the next file dialog, with the filter entry selected.
  void ScriptFileName(std::string path, int filter_entry = 0) {
    file_names_.push_back({std::move(path), filter_entry});
  }
  void SetPrinter(Printer* printer) { printer_ = printer; }
  // Makes the printers of PdfPrinter; without one there are none.
  void SetPdfPrinters(std::function<std::unique_ptr<Printer>(const std::string&)> make) {
    make_pdf_printer_ = std::move(make);
  }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // The texts of the messages shown, in order.
  std::vector<std::string> MessageTexts() const;
  void ClearMessages() { messages_.clear(); }
  // The filters of the dialogs shown, in order.
  const std::vector<std::string>& DialogFilters() const { return dialog_filters_; }
  // The names the save dialogs shown started with, in order.
  const std::vector<std::string>& ProposedNames() const { return proposed_names_; }
  bool Waiting() const { return waiting_; }

  std::string OpenFileDialog(std::string_view filter) override;
  SaveChoice SaveFileDialog(std::string_view filter, std::string_view proposed) override;
  void SetWaitCursor(bool waiting) override { waiting_ = waiting; }
  void ClearClipboard() override { clipboard_.clear(); }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }
  ScreenSize Screen() const override { return {19200, 14400}; }
  Printer* DefaultPrinter() override { return printer_; }
  std::unique_ptr<Printer> PdfPrinter(const std::string& path) override {
    return make_pdf_printer_ ? make_pdf_printer_(path) : nullptr;
  }

 protected:
  Answer ShowMessageBox(std::string_view text, Buttons buttons, std::string_view title) override;

 private:
  SaveChoice NextFileName(std::string_view filter);

  std::deque<Answer> answers_;
  std::deque<SaveChoice> file_names_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> dialog_filters_;
  std::vector<std::string> proposed_names_;
  std::string clipboard_;
  Printer* printer_ = nullptr;
  std::function<std::unique_ptr<Printer>(const std::string&)> make_pdf_printer_;
  bool waiting_ = false;
};

}  // namespace quenzo::toolkit
