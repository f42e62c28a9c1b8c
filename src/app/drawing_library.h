#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/batch_tool.h"
#include "toolkit/canvas.h"
#include "toolkit/desktop.h"

namespace quenzo::app {

// What the batch tool takes from its drawing library, the one part of it
// that needs Qt: the plot files and the PDF report. The library is loaded
// only by a run that draws, so that every other run starts without loading
// the toolkit and the dozens of libraries below it.
struct DrawingFunctions {
  // As render::WriteDrawingFile.
  void (*write_drawing_file)(const std::string& path, double width_twips, double height_twips,
                             const std::function<void(toolkit::Canvas&)>& draw);
  // A render::PdfPrinter for the path.
  std::unique_ptr<toolkit::Printer> (*make_pdf_printer)(const std::string& path);
  // As render::EnsureGuiApplication: once, on the main thread, before any drawing.
  void (*prepare)();
};

// The library's one entry point, with C linkage so that it is found by name.
inline constexpr char kDrawingEntryName[] = "QuenzoDrawingFunctions";
using DrawingEntry = const DrawingFunctions* (*)();

// The library, or why it could not be loaded.
struct LoadedDrawing {
  const DrawingFunctions* functions = nullptr;
  std::string error;
};

// Loads the drawing library from `library_path` when it is absolute, a
// path made from the location of the running program and never from the
// current folder, the environment or a search path: what runs is what was
// installed with the program. Resolves every symbol at once, so a library
// that does not fit the program is refused here and not halfway through a
// drawing.
LoadedDrawing LoadDrawingLibrary(const std::string& library_path);

// Gives the environment plot files and the PDF report from the library at
// `library_path`, loaded when a run first asks to draw; a run that cannot
// load it ends before any file is analysed, with the reason.
void UseDrawingLibrary(BatchEnvironment& environment, const std::string& library_path);

// The absolute path of the drawing library installed with the running
// program: `relative_path` from the folder of its executable file, with
// links resolved. Empty when the executable cannot be found.
std::string DrawingLibraryBesideProgram(const std::string& relative_path);

}  // namespace quenzo::app
