// The entry point of the batch tool's drawing library: the plot files and
// the PDF report of src/render, for a program that loads them at run time.
#include <memory>
#include <string>

#include "app/drawing_library.h"
#include "render/drawing_file.h"
#include "render/gui_application.h"
#include "render/pdf_printer.h"

extern "C" __attribute__((visibility("default"))) const quenzo::app::DrawingFunctions*
QuenzoDrawingFunctions() {
  static const quenzo::app::DrawingFunctions functions{
      .write_drawing_file = quenzo::render::WriteDrawingFile,
      .make_pdf_printer = [](const std::string& path) -> std::unique_ptr<quenzo::toolkit::Printer> {
        return std::make_unique<quenzo::render::PdfPrinter>(path);
      },
      .prepare = quenzo::render::EnsureGuiApplication};
  return &functions;
}
