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
  // report start, for what the writers need set up there.
  std::function<void()> prepare_plots;
  // Whether standard error is a terminal, where a long run shows its progress.
  bool err_is_terminal = false;
};

// The whole batch tool: the arguments after the program's name, the report
// on `out`, the boxes and usage errors on `err`. Returns the exit status: 0
// when every run was clean, 1 when any was not, 2 for a usage error. The
// files are analysed on --jobs threads, and each file's lines come out in
// the order of the files, its boxes on `err` before its report on `out`,
// exactly as with one job.
int RunBatchTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const BatchEnvironment& environment);

}  // namespace quenzo::app
