#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/canvas.h"

namespace quenzo::toolkit {



inline constexpr std::string_view kApplicationTitle = "Quenzo";

enum class Buttons { kOk, kOkCancel, kYesNo };
enum class Answer { kOk, kCancel, kYes, kNo };

// What a save dialog was left with: the name chosen (empty when cancelled)
// and the entry of its filter list selected then, from 0.
struct SaveChoice {
  std::string path;
  int filter_entry = 0;
};

struct ScreenSize {
  double width = 0;  // twips
  double height = 0;
};

// What the core needs of the desktop beyond drawing.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Blocks until answered. An empty title shows the application's title.
  Answer MessageBox(std::string_view text, Buttons buttons, std::string_view title = {}) {
    return ShowMessageBox(text, buttons, title.empty() ? kApplicationTitle : title);
  }
  // The filter is label|pattern pairs separated by bars, the first entry
  // selected. There is no read-only box. Open: the name field starts empty;
  // the file and its folder must exist; empty when cancelled. Save: the
  // dialog starts with the proposed name (a path, or empty for none), and
  // overwriting is confirmed.
  virtual std::string OpenFileDialog(std::string_view filter) = 0;
  virtual SaveChoice SaveFileDialog(std::string_view filter, std::string_view proposed) = 0;

  virtual void SetWaitCursor(bool waiting) = 0;

  virtual void ClearClipboard() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual std::string ClipboardText() = 0;

  virtual ScreenSize Screen() const = 0;
  // The default printer, or null when there is none.
  virtual Printer* DefaultPrinter() = 0;
  // A printer whose pages become a PDF file at the path, written whole when
  // the document ends and not at all when it is abandoned; null when this
  // desktop cannot write PDF.
  virtual std::unique_ptr<Printer> PdfPrinter(const std::string& path) = 0;

 protected:
  virtual Answer ShowMessageBox(std::string_view text, Buttons buttons,
                                std::string_view title) = 0;
};

}  // namespace quenzo::toolkit
