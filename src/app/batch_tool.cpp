#include "app/batch_tool.h"

#include <ostream>

#include "app/batch_options.h"
#include "app/batch_output_paths.h"
#include "app/batch_report.h"
#include "toolkit/desktop.h"

namespace quenzo::app {
namespace {

int UsageError(std::ostream& err, const std::string& error) {
  err << "quenzo-batch: " << error << "\n\n" << BatchUsage();
  return 2;
}

}  // namespace

int RunBatchTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const PlotFileWriter& plot_writer) {
  const ParsedArguments parsed = ParseBatchArguments(arguments, static_cast<bool>(plot_writer));
  if (parsed.action == ParsedArguments::Action::kHelp) {
    out << BatchUsage();
    return 0;
  }
  if (parsed.action == ParsedArguments::Action::kUsageError) return UsageError(err, parsed.error);
  const BatchOptions& options = parsed.options;
  const BatchOutputPlan plan = PlanBatchOutputs(options);
  if (!plan.error.empty()) return UsageError(err, plan.error);

  int status = 0;
  for (std::size_t i = 0; i < options.files.size(); ++i) {
    const std::string& file = options.files[i];
    auto show = [&](const toolkit::ShownMessage& message) {
      err << file << ": ";
      if (message.title != toolkit::kApplicationTitle) err << message.title << ": ";
      err << message.text << '\n';
      err.flush();
    };
    const BatchRun run = RunBatchFile(file, options.k_units, plan.outputs[i], plot_writer, show);
    // Standard error has every message of the run; the warnings the JSON
    // carries have no other place in the text lines.
    if (const std::string message = run.ToolMessage(); !message.empty()) {
      err << file << ": " << message << '\n';
    }
    if (!options.json) {
      for (const std::string& warning : run.Warnings()) err << file << ": " << warning << '\n';
    }
    err.flush();
    if (options.json) {
      out << BatchJsonLine(run) << '\n';
    } else {
      for (const std::string& line : BatchTextLines(run)) out << line << '\n';
    }
    out.flush();
    if (!run.Clean()) status = 1;
  }
  return status;
}

}  // namespace quenzo::app
