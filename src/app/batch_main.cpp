#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_tool.h"

#ifdef QUENZO_HAS_RENDER
#include "render/drawing_file.h"
#include "render/gui_application.h"
#include "render/pdf_printer.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  quenzo::app::BatchEnvironment environment{.err_is_terminal = ::isatty(STDERR_FILENO) == 1};
#ifdef QUENZO_HAS_RENDER
  environment.plot_writer = quenzo::render::WriteDrawingFile;
  environment.pdf_printers = [](const std::string& path) {
    return std::make_unique<quenzo::render::PdfPrinter>(path);
  };
  // Qt's application object belongs on the main thread, not on a run's.
  environment.prepare_plots = quenzo::render::EnsureGuiApplication;
#endif
  return quenzo::app::RunBatchTool(arguments, std::cout, std::cerr, environment);
}
