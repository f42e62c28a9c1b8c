#pragma once

#include <string>
#include <vector>

#include "app/batch_options.h"
#include "app/batch_run.h"

namespace quenzo::app {

struct BatchOutputPlan {
  std::vector<BatchRunOutputs> outputs;  // one per file, in order
  std::string error;                     // a usage error, when not empty
};

// Where each file's outputs go. With several files, or when the path of an
// option is an existing folder, that path is a folder and the files in it
// are named after the inputs (NAME.res, NAME.png, NAME.pdf, NAME.qz2).
// The table and the site report are one file each, for all the files.
// Refused: a plot name without .png, .svg or .pdf, a report or site report
// name without .pdf, a table or site report path that is a folder; several files and a path that is no folder; two outputs that would
// be one file; an output that would replace an input (other than a project
// saved over itself, as Save does; an import's template and export are both
// inputs, and neither is its project).
BatchOutputPlan PlanBatchOutputs(const BatchOptions& options);

}  // namespace quenzo::app
