/*
 * Turns the output options of the command line into the paths that each input file writes to, or
 * into a usage error. Per-file options are expanded first, one target for each input; then the
 * outputs for the whole site are added, and at last the planned paths are compared with one
 * another and with the inputs. Paths are compared after resolving them, not by spelling. The first
 * refusal empties the plan and returns its error, so a plan never carries both outputs and an
 * error.
 */
#include "app/batch_output_paths.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "model/plain_text.h"

namespace quenzo::app {
namespace {

namespace fs = std::filesystem;

// A row ties an option's path to the field it fills through member pointers, so one loop serves
// the four per-file options. The extension is used only when the path is a folder.
struct Output {
  std::string option;
  std::string BatchOptions::*path;
  std::string BatchRunOutputs::*target;
  std::string folder_extension;
};

bool HasExtension(const std::string& path, std::initializer_list<const char*> extensions) {
  const std::string extension = fs::path(path).extension().string();
  for (const char* known : extensions) {
    if (model::EqualsIgnoringCase(extension, known)) return true;
  }
  return false;
}

// A path that does not exist or cannot be examined counts as no folder instead of throwing, so a
// folder must exist beforehand to be taken as one.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The same file whatever the spelling of its path.
fs::path Identity(const std::string& path) {
  // weakly_canonical resolves the part of the path that exists and normalizes the rest, so an
  // output not yet written can still be compared.
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::path(path).lexically_normal() : canonical;
}

}  // namespace

BatchOutputPlan PlanBatchOutputs(const BatchOptions& options) {
  const Output kOutputs[] = {
      {"--results", &BatchOptions::results_path, &BatchRunOutputs::results_path, ".res"},
      {"--plot", &BatchOptions::plot_path, &BatchRunOutputs::plot_path, ".png"},
      {"--report", &BatchOptions::report_path, &BatchRunOutputs::report_path, ".pdf"},
      {"--save", &BatchOptions::save_path, &BatchRunOutputs::save_path, ".qz2"}};
  const std::size_t file_count = options.files.size();
  BatchOutputPlan plan;
  plan.outputs.resize(file_count);
  auto refuse = [&plan](std::string error) {
    plan.outputs.clear();
    plan.error = std::move(error);
    return plan;
  };

  // An output of one file, or else of all of them.
  struct Planned {
    std::string option;
    // Index into the input files; the file count itself, one past the last, marks an output of all
    // the files.
    std::size_t file;
    fs::path identity;
    std::string Name(const BatchOptions& options) const {
      return file < options.files.size() ? option + " for " + options.files[file] : option;
    }
  };
  std::vector<Planned> planned;
  for (const Output& output : kOutputs) {
    const std::string& path = options.*output.path;
    if (path.empty()) continue;
    const bool folder = IsFolder(path);
    if (file_count > 1 && !folder) {
      return refuse(output.option + " " + path + ": with several files this must be a folder");
    }
    if (!folder && output.option == "--plot" && !HasExtension(path, {".png", ".svg", ".pdf"})) {
      return refuse("--plot " + path + ": the name must end in .png, .svg or .pdf");
    }
    if (!folder && output.option == "--report" && !HasExtension(path, {".pdf"})) {
      return refuse("--report " + path + ": the name must end in .pdf");
    }
    for (std::size_t i = 0; i < file_count; ++i) {
      std::string target = path;
      if (folder) {
        // stem() drops only the last extension and the new one is appended: a.b.qz2 with --plot
        // out gives out/a.b.png.
        target =
            (fs::path(path) / fs::path(options.files[i]).stem()).string() + output.folder_extension;
      }
      plan.outputs[i].*output.target = target;
      planned.push_back({output.option, i, Identity(target)});
    }
  }

  const std::pair<std::string, std::string BatchOptions::*> kSiteOutputs[] = {
      {"--table", &BatchOptions::table_path}, {"--site-report", &BatchOptions::site_report_path}};
  for (const auto& [option, member] : kSiteOutputs) {
    const std::string& path = options.*member;
    if (path.empty()) continue;
    if (IsFolder(path)) return refuse(option + " " + path + ": this is a folder, not a file name");
    if (option == "--site-report" && !HasExtension(path, {".pdf"})) {
      return refuse("--site-report " + path + ": the name must end in .pdf");
    }
    planned.push_back({option, file_count, Identity(path)});
  }

  // An import reads its template too; and its project is a new one, which
  // may replace neither of its inputs.
  std::vector<std::string> inputs = options.files;
  if (options.import) inputs.push_back(options.import->template_path);
  for (std::size_t a = 0; a < planned.size(); ++a) {
    // Inputs x/run.qz2 and y/run.qz2 with the folder out for --plot both give out/run.png, and are
    // refused here.
    for (std::size_t b = a + 1; b < planned.size(); ++b) {
      if (planned[a].identity != planned[b].identity) continue;
      return refuse(planned[a].Name(options) + " and " + planned[b].Name(options) +
                    " would both write " + planned[a].identity.string());
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // The inputs begin with the files in their own order, so i matches Planned::file: a project
      // may go over its own file but not over another input.
      const bool own_save =
          !options.import && planned[a].option == "--save" && planned[a].file == i;
      if (own_save || planned[a].identity != Identity(inputs[i])) continue;
      return refuse(planned[a].Name(options) + " would replace the input " + inputs[i]);
    }
  }
  return plan;
}

}  // namespace quenzo::app
