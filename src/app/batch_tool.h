#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/batch_run.h"

namespace quenzo::app {

// What the tool needs of the program around it.
struct BatchEnvironment {
  // Empty in a build without plot output: then --plot and --report are
  // usage errors.
  PlotFileWriter plot_writer;
  PdfPrinterMaker pdf_printers;
  // Called once on the calling thread before runs that write a plot or a
  // report start, for what the writers need set up there. Returns why the
  // writers cannot work, or nothing when they can; then no file is analysed.
  std::function<std::string()> prepare_plots;
  // Whether standard error is a terminal, where a long run shows its progress,
  // and whether standard output is one too, before whose lines the progress
  // line must go.
  bool err_is_terminal = false;
  bool out_is_terminal = false;
};

// The whole batch tool: the arguments after the program's name, the report
// on `out`, the boxes and usage errors on `err`. Returns the exit status: 0
// when every run was clean, 1 when any was not, 2 for a usage error. The
// files are analysed on --jobs threads, and each file's lines come out in
// the order of the files, its boxes on `err` before its report on `out`,
// exactly as with one job. When the plot writers cannot be set up, the
// reason goes to `err` and the status is 1.
int RunBatchTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const BatchEnvironment& environment);

}  // namespace quenzo::app
