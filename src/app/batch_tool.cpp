#include "app/batch_tool.h"

#include <unistd.h>

#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <ostream>
#include <string_view>

#include "actions/print_job.h"
#include "actions/shown_messages.h"
#include "app/batch_options.h"
#include "app/batch_output_paths.h"
#include "app/batch_progress.h"
#include "app/batch_report.h"
#include "app/files_at_once.h"
#include "app/site_outputs.h"
#include "files/atomic_file.h"
#include "model/conductivity_display.h"
#include "model/site_summary.h"
#include "output/print_site_report.h"
#include "output/report_lines.h"
#include "output/site_table_csv.h"
#include "toolkit/desktop.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/parallel_blocks.h"
#include "toolkit/pool_task.h"

namespace quenzo::app {
namespace {

// One line of what was wrong, and where to look: the whole help would push
// the line off the screen.
int UsageError(std::ostream& err, const std::string& error) {
  err << "quenzo-batch: " << error << "\nTry 'quenzo-batch --help'.\n";
  return 2;
}

// What one file's run leaves to print: the run and its session are gone by
// then, so finished runs waiting for their turn hold only their text.
struct FileReport {
  std::string err_text;  // its boxes and the tool's own messages, one line each
  std::string out_text;  // its report lines
  bool clean = false;
  // For the site's table and report: the file's row, the site's
  // identification when the file opened, and the pages of a clean test's
  // report and plot page.
  std::optional<model::SiteTest> site_test;
  std::optional<std::vector<std::string>> site_lines;
  int report_pages = 0;
};

bool SiteOutputs(const BatchOptions& options) {
  return !options.table_path.empty() || !options.site_report_path.empty();
}

BatchRunChoices ChoicesOf(const BatchOptions& options) {
  return {.k_units = options.k_units, .analysis = options.analysis, .import = options.import};
}

FileReport RunFile(const BatchOptions& options, const BatchRunOutputs& outputs,
                   const BatchEnvironment& environment, const std::string& file,
                   RunProgress& progress) {
  BatchRunChoices choices = ChoicesOf(options);
  choices.sensitivity = options.sensitivity;
  BatchRun run = RunBatchFile(file, choices, outputs, environment.plot_writer,
                              environment.pdf_printers, progress);
  FileReport report{.clean = run.Clean()};
  for (const toolkit::ShownMessage& message : run.messages) {
    report.err_text += file + ": ";
    if (message.title != toolkit::kApplicationTitle) report.err_text += message.title + ": ";
    report.err_text += message.text + '\n';
  }
  // Standard error has every message of the run; the warnings the JSON
  // carries have no other place in the text lines.
  if (const std::string message = run.ToolMessage(); !message.empty()) {
    report.err_text += file + ": " + message + '\n';
  }
  if (!options.json) {
    for (const std::string& line : BatchImportLines(run)) {
      report.err_text += file + ": " + line + '\n';
    }
  }
  // What the import took on itself is said in both modes.
  if (run.import_report) {
    for (const std::string& warning : run.import_report->warnings) {
      report.err_text += file + ": " + warning + '\n';
    }
  }
  if (options.json) {
    report.out_text = BatchJsonLine(run, options) + '\n';
  } else {
    // A warning of two lines is two lines of the file's.
    for (const std::string& warning : run.Warnings()) {
      std::string_view rest = warning;
      for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
           rest.remove_prefix(end + 1)) {
        report.err_text += file + ": " + std::string(rest.substr(0, end)) + '\n';
      }
      report.err_text += file + ": " + std::string(rest) + '\n';
    }
    for (const std::string& line : BatchTextLines(run, options)) report.out_text += line + '\n';
  }
  if (SiteOutputs(options)) {
    report.site_test = SiteTestOf(run, options);
    if (run.opened) report.site_lines = output::SiteLines(run.session->record);
    if (!options.site_report_path.empty() && report.clean) {
      // Counted here, on a printer of the run's own that never prints, the
      // tests' pages are counted side by side.
      const std::unique_ptr<toolkit::Printer> measured_on =
          environment.pdf_printers(options.site_report_path);
      report.report_pages = output::CountReportAndPlotPages(*run.session, *measured_on);
      measured_on->AbandonDocument();
    }
  }
  return report;
}

// Standard output on a full disk or a device that takes nothing: the report
// did not arrive, which is said once, on standard error, and no run is clean.
// The error number is that of the write that failed, read before anything
// else can change it.
class CheckedOutput {
 public:
  CheckedOutput(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  // Writes and flushes the text; false once a write has failed.
  bool Write(std::string_view text) {
    if (failed_) return false;
    errno = 0;
    out_ << text;
    out_.flush();
    if (out_) return true;
    const int error = errno != 0 ? errno : EIO;
    failed_ = true;
    err_ << "quenzo-batch: cannot write the output: " << std::strerror(error) << '\n';
    err_.flush();
    return false;
  }

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
};


std::size_t JobsFor(const BatchOptions& options);
std::uintmax_t InputBytesAtOnce(const BatchOptions& options);
std::uintmax_t FileSize(const std::string& file);

// Runs run(i) for each of the files at `paths` on the pool, at most `jobs`
// of them and files of at most `budget` bytes together at once (a larger
// file runs alone), with at most `in_hand` runs started and not taken, and
// hands each result to take(i, result) in the files' order.
template <typename Result, typename Run, typename Take>
void RunFilesInOrder(const std::vector<std::string>& paths, std::size_t jobs,
                     std::uintmax_t budget, std::size_t in_hand, Run run, Take take) {
  FilesAtOnce at_once(jobs, budget);
  // A file's size is asked for once, when it is next to start, so that the
  // sizes of many files are found while the files before them run.
  std::vector<std::uintmax_t> sizes(paths.size(), 0);
  toolkit::RunInOrder<Result>(
      paths.size(), in_hand,
      [&](std::size_t i) {
        sizes[i] = FileSize(paths[i]);
        at_once.Enter(sizes[i]);
      },
      [&](std::size_t i) {
        struct Leaving {
          FilesAtOnce& at_once;
          std::uintmax_t bytes;
          ~Leaving() { at_once.Leave(bytes); }
        } leaving{at_once, sizes[i]};
        // While this file's own parallel steps wait for their blocks, the
        // thread takes only their tasks: a task of a later file could wait
        // for the room that this one holds.
        return oneapi::tbb::this_task_arena::isolate([&] { return run(i); });
      },
      take);
}

// The files' rows in order, and what the site report needs of them.
struct SiteRuns {
  std::vector<model::SiteTest> tests;
  std::optional<std::vector<std::string>> site_lines;  // of the first file that opened
  struct CleanRun {
    std::size_t row;  // also the index of its file
    int pages;
  };
  std::vector<CleanRun> clean_runs;

  void Add(FileReport& report) {
    if (!site_lines) site_lines = std::move(report.site_lines);
    if (report.site_test->clean) clean_runs.push_back({tests.size(), report.report_pages});
    tests.push_back(std::move(*report.site_test));
  }
};

// A box of writing an output of all the files: "PATH: message" on `err`.
// False when there was one.
bool ShowBoxes(const toolkit::HeadlessDesktop& desktop, const std::string& path,
               std::ostream& err) {
  for (const toolkit::ShownMessage& message : desktop.Messages()) {
    err << path << ": " << message.text << '\n';
  }
  err.flush();
  return desktop.Messages().empty();
}

bool WriteSiteTable(const SiteRuns& site, const BatchOptions& options, std::ostream& err) {
  toolkit::HeadlessDesktop desktop;
  try {
    const KUnits units = SiteKUnits(options);
    files::WriteFileAtomically(
        options.table_path,
        output::SiteTableCsv(site.tests, model::KUnitsText(units.length_unit, units.time_unit)));
  } catch (const model::Fault& fault) {
    actions::ReportFault(desktop, fault);
  }
  return ShowBoxes(desktop, options.table_path, err);
}

bool WriteSiteReport(const SiteRuns& site, const model::SiteSummary& summary,
                     const BatchOptions& options, const BatchEnvironment& environment,
                     std::ostream& err) {
  const KUnits units = SiteKUnits(options);
  const output::SitePages pages{
      .site_lines = site.site_lines.value_or(std::vector<std::string>{}),
      .tests = site.tests,
      .summary = summary,
      .k_units = model::KUnitsText(units.length_unit, units.time_unit)};
  std::vector<output::SiteReportTest> tests;
  for (const SiteRuns::CleanRun& run : site.clean_runs) {
    tests.push_back({&site.tests[run.row], run.pages});
  }
  // A site of many large files would not fit in memory whole: each clean
  // test is analysed again, a few ahead of the page being printed, and
  // dropped once its pages are done. Its run is the one before, the file
  // read again with the same choices and nothing written.
  const output::TestSessions sessions = [&](const output::PrintTest& print) {
    std::atomic<bool> printing = true;
    std::vector<std::string> paths;
    for (const SiteRuns::CleanRun& run : site.clean_runs) paths.push_back(options.files[run.row]);
    RunFilesInOrder<std::unique_ptr<model::Session>>(
        paths, JobsFor(options), InputBytesAtOnce(options), 2 * JobsFor(options),
        [&](std::size_t i) -> std::unique_ptr<model::Session> {
          if (!printing) return nullptr;
          RunProgress unseen;
          return RunBatchFile(paths[i], ChoicesOf(options), {}, environment.plot_writer,
                              environment.pdf_printers, unseen)
              .session;
        },
        [&](std::size_t, std::unique_ptr<model::Session>& session) {
          if (printing) printing = print(*session);
        });
  };
  toolkit::HeadlessDesktop desktop;
  desktop.SetPdfPrinters(environment.pdf_printers);
  const std::unique_ptr<toolkit::Printer> printer = desktop.PdfPrinter(options.site_report_path);
  const actions::ActionResult printed =
      actions::PrintOn(desktop, printer.get(), [&](toolkit::Printer& on) {
        return output::PrintSiteReport(pages, tests, sessions, on);
      });
  return ShowBoxes(desktop, options.site_report_path, err) &&
         printed.ending == actions::Ending::kCompleted && printed.flag == model::kFine;
}

// The summary on standard output, then the files of all the runs; false
// when one of them could not be written.
bool WriteSiteOutputs(const SiteRuns& site, const BatchOptions& options,
                      const BatchEnvironment& environment, CheckedOutput& out, std::ostream& err) {
  const model::SiteSummary summary = model::SummarizeSite(site.tests);
  std::string text;
  if (options.json) {
    text = SiteSummaryJsonLine(summary, options) + '\n';
  } else {
    for (const std::string& line : SiteSummaryTextLines(summary, options)) text += line + '\n';
  }
  bool written = out.Write(text);
  if (!options.table_path.empty()) written = WriteSiteTable(site, options, err) && written;
  if (!options.site_report_path.empty()) {
    written = WriteSiteReport(site, summary, options, environment, err) && written;
  }
  return written;
}

std::size_t JobsFor(const BatchOptions& options) {
  return options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : toolkit::PoolThreads();
}

// A run holds its whole file and everything derived from it. Measured at
// a million readings (peak resident memory over the file's size), a run
// takes 2.3 bytes per byte of a generated project file and 5.7 per byte of
// an older input file of short numbers, the densest input there is; with
// the printed report and plot page, 5.5 and 17.5. Files analysed at once
// may together be as large as this share of the machine's memory allows,
// with room for the memory a run takes to grow, so that many large files
// at once never need more memory than the machine has (a file larger than
// the share runs alone).
constexpr std::uintmax_t kMemoryPerInputByte = 16;
constexpr std::uintmax_t kMemoryPerInputByteWithReport = 32;

std::uintmax_t InputBytesAtOnce(const BatchOptions& options) {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return std::numeric_limits<std::uintmax_t>::max();
  const std::uintmax_t per_input_byte =
      options.report_path.empty() ? kMemoryPerInputByte : kMemoryPerInputByteWithReport;
  return static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(page_size) /
         per_input_byte;
}

// 0 for a file whose size cannot be had: its run reports why.
std::uintmax_t FileSize(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// The sizes of the files for the progress line, which only a terminal shows:
// asking for a thousand sizes before the first run starts costs as much as
// starting the tool.
std::vector<std::uintmax_t> SizesForProgress(const std::vector<std::string>& files,
                                             bool err_is_terminal) {
  std::vector<std::uintmax_t> sizes(files.size(), 0);
  if (err_is_terminal) {
    for (std::size_t i = 0; i < files.size(); ++i) sizes[i] = FileSize(files[i]);
  }
  return sizes;
}

}  // namespace

int RunBatchTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const BatchEnvironment& environment) {
  const bool plot_available = environment.plot_writer && environment.pdf_printers;
  const ParsedArguments parsed = ParseBatchArguments(arguments, plot_available);
  if (parsed.action == ParsedArguments::Action::kHelp ||
      parsed.action == ParsedArguments::Action::kVersion) {
    CheckedOutput checked(out, err);
    return checked.Write(parsed.action == ParsedArguments::Action::kHelp ? BatchUsage()
                                                                          : BatchVersion())
               ? 0
               : 1;
  }
  if (parsed.action == ParsedArguments::Action::kUsageError) return UsageError(err, parsed.error);
  const BatchOptions& options = parsed.options;
  const BatchOutputPlan plan = PlanBatchOutputs(options);
  if (!plan.error.empty()) return UsageError(err, plan.error);
  const bool drawing = !options.plot_path.empty() || !options.report_path.empty() ||
                       !options.site_report_path.empty();
  if (drawing && environment.prepare_plots) {
    if (const std::string problem = environment.prepare_plots(); !problem.empty()) {
      err << "quenzo-batch: " << problem << '\n';
      return 1;
    }
  }

  BatchProgress progress(err, environment.err_is_terminal, options.files,
                        SizesForProgress(options.files, environment.err_is_terminal));
  // The line is redrawn on the calling thread while the files' lines come
  // out on the pool's.
  std::mutex progress_mutex;
  CheckedOutput checked(out, err);
  int status = 0;
  SiteRuns site;
  // A file may use up the memory, and then no thread can be started.
  toolkit::StartPoolThreads(std::chrono::seconds(1));
  const auto run_files = [&] {
    // Finished runs waiting for their turn hold only their text, so any
    // number of them may wait.
    RunFilesInOrder<FileReport>(
        options.files, JobsFor(options), InputBytesAtOnce(options), options.files.size(),
        [&](std::size_t i) {
          return RunFile(options, plan.outputs[i], environment, options.files[i],
                         progress.Run(i));
        },
        [&](std::size_t i, FileReport& report) {
          const std::lock_guard lock(progress_mutex);
          // The line goes before anything is written to its terminal, which
          // standard output often is too.
          if (!report.err_text.empty() || environment.out_is_terminal) progress.Erase();
          err << report.err_text;
          err.flush();
          if (!checked.Write(report.out_text) || !report.clean) status = 1;
          if (report.site_test) site.Add(report);
          progress.FileDone(i);
        });
  };
  if (progress.Shown()) {
    toolkit::RunOnPoolWhileWaiting(run_files, std::chrono::milliseconds(100), [&] {
      const std::lock_guard lock(progress_mutex);
      progress.Redraw();
    });
  } else {
    run_files();
  }
  if (SiteOutputs(options) && !WriteSiteOutputs(site, options, environment, checked, err)) {
    status = 1;
  }
  return status;
}

}  // namespace quenzo::app
