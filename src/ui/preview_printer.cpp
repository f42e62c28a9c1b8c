/*
 * Gives a job the default printer's name and paper, or an empty name and the PDF paper without
 * one.
 */
#include "ui/preview_printer.h"

#include <optional>

#include "render/pdf_printer.h"
#include "ui/qt_printer.h"

namespace quenzo::ui {

render::Paper PreviewPrinter::StartJob() {
  const std::optional<DefaultPrinterSheet> found = FindDefaultPrinter();
  printer_name_ = found ? found->queue : std::string();
  return found ? found->paper : render::PdfFilePaper();
}

}  // namespace quenzo::ui
