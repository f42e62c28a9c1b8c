#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/batch_run.h"

namespace quenzo::app {

// The whole batch tool: the arguments after the program's name, the report
// on `out`, the boxes and usage errors on `err`. Returns the exit status: 0
// when every run was clean, 1 when any was not, 2 for a usage error. Without
// a plot writer --plot is a usage error.
int RunBatchTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const PlotFileWriter& plot_writer);

}  // namespace quenzo::app
