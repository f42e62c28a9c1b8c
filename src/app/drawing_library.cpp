/*
 * Finds, loads and calls drawing code kept in a separate shared library. UseDrawingLibrary loads
 * nothing itself: it stores three closures in the environment, and prepare_plots does the loading
 * when called. The two drawing closures reach the library through the pointer that prepare_plots
 * fills in, so it must have succeeded before either of them runs.
 */
#include "app/drawing_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace quenzo::app {

LoadedDrawing LoadDrawingLibrary(const std::string& library_path) {
  if (library_path.empty()) return {.error = "the program's own folder cannot be found"};
  if (!std::filesystem::path(library_path).is_absolute()) {
    return {.error = "the drawing library's path " + library_path + " is not absolute"};
  }
  // Never unloaded: Qt keeps threads and handlers of its own in it until
  // the process ends.
  void* const library = ::dlopen(library_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return {.error = ::dlerror()};
  const auto entry = reinterpret_cast<DrawingEntry>(::dlsym(library, kDrawingEntryName));
  if (entry == nullptr) return {.error = library_path + " has no " + kDrawingEntryName};
  return {.functions = entry()};
}

void UseDrawingLibrary(BatchEnvironment& environment, const std::string& library_path) {
  // Set on the main thread before the runs start, read by the runs.
  const auto drawing = std::make_shared<const DrawingFunctions*>(nullptr);
  // The closures share one heap-held pointer by shared_ptr, so a library loaded through
  // prepare_plots is seen by the other two, and the pointer outlives this call.
  environment.prepare_plots = [drawing, library_path]() -> std::string {
    // A repeated call after a success neither loads nor prepares again; after a failed load the
    // pointer is still null, so the next call tries again.
    if (*drawing != nullptr) return {};
    const LoadedDrawing loaded = LoadDrawingLibrary(library_path);
    if (loaded.functions == nullptr) {
      return "--plot and --report need the drawing library, which cannot be loaded: " +
             loaded.error;
    }
    *drawing = loaded.functions;
    (*drawing)->prepare();
    return {};
  };
  environment.plot_writer = [drawing](const std::string& path, double width_twips,
                                      double height_twips,
                                      const std::function<void(toolkit::Canvas&)>& draw) {
    (*drawing)->write_drawing_file(path, width_twips, height_twips, draw);
  };
  environment.pdf_printers = [drawing](const std::string& path) {
    return (*drawing)->make_pdf_printer(path);
  };
}

std::string DrawingLibraryBesideProgram(const std::string& relative_path) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // The empty result is what LoadDrawingLibrary reports as the program's folder not being found.
  if (error || !program.is_absolute()) return {};
  // From /opt/a/bin/tool, "../lib/d.so" becomes /opt/a/lib/d.so.
  return (program.parent_path() / relative_path).lexically_normal().string();
}

}  // namespace quenzo::app
