#include <iostream>
#include <string>
#include <vector>

#include "app/batch_tool.h"

#ifdef QUENZO_HAS_RENDER
#include "render/drawing_file.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef QUENZO_HAS_RENDER
  const quenzo::app::PlotFileWriter plot_writer = quenzo::render::WriteDrawingFile;
#else
  const quenzo::app::PlotFileWriter plot_writer;
#endif
  return quenzo::app::RunBatchTool(arguments, std::cout, std::cerr, plot_writer);
}
