#include "app/batch_run.h"

#include <oneapi/tbb/parallel_invoke.h>

#include <cmath>
#include <new>

#include "actions/click_compute_k.h"
#include "actions/import_readings.h"
#include "actions/menu_commands.h"
#include "actions/print_job.h"
#include "actions/print_save_results.h"
#include "actions/select_choice.h"
#include "actions/select_tab.h"
#include "actions/shown_messages.h"
#include "files/read_counter.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "output/plot_the_results.h"
#include "output/print_report_and_plot.h"

namespace quenzo::app {
namespace {

actions::ActionResult SelectKUnits(model::Session& session, toolkit::Desktop& desktop,
                                   const KUnits& units) {
  actions::ActionResult length = actions::SelectChoice(
      session, desktop, model::ChoiceKey::KLENGTHUNITS, model::ListIndex(units.length_unit));
  if (length.ending != actions::Ending::kCompleted) return length;
  actions::ActionResult time = actions::SelectChoice(session, desktop, model::ChoiceKey::KTIMEUNITS,
                                                     model::ListIndex(units.time_unit));
  return length.flag == model::kFine ? time : length;
}

// The plot file is drawn afresh on the file's own canvas, so its texts are
// measured in its own font. Compute K/Plot has shown the WEIRD RESULT box
// already. A fault stops the drawing with the common fault message and ends
// the writing as stopped; the file keeps what was drawn, as the plot on the
// screen does.
actions::ActionResult WritePlotFile(const model::Session& session, toolkit::Desktop& desktop,
                                    const PlotFileWriter& plot_writer, const std::string& path) {
  actions::ActionResult written;
  const auto stop_with = [&](const std::string& message) {
    if (written.ending == actions::Ending::kCompleted) {
      written = {actions::Ending::kStopped, model::kError, message};
    }
  };
  try {
    plot_writer(path, model::kPlotDefaultWidth, model::kPlotDefaultHeight,
                [&](toolkit::Canvas& canvas) {
                  try {
                    output::PlotTheResults(session.summary, canvas);
                  } catch (const model::Fault& fault) {
                    stop_with(actions::ReportFault(desktop, fault).message);
                  }
                });
  } catch (const model::Fault& fault) {
    stop_with(actions::ReportFault(desktop, fault).message);
  }
  return written;
}

// The report's pages and the plot page in one PDF, through the printing
// that the dialogs use; nothing is written when it fails.
actions::ActionResult WriteReportFile(const model::Session& session, toolkit::Desktop& desktop,
                                      const std::string& path) {
  const std::unique_ptr<toolkit::Printer> printer = desktop.PdfPrinter(path);
  return actions::PrintOn(desktop, printer.get(), [&](toolkit::Printer& on) {
    return output::PrintReportAndPlot(session, on);
  });
}

// The boxes of a step that wrote the file at `path`, shown on a desktop of
// its own, go to the run's desktop after those before them. They and the
// message the step ended with concern that file, not the input that every
// line of the run names, so their texts begin with its path.
void EndedWriting(BatchRun& run, toolkit::HeadlessDesktop& desktop,
                  const toolkit::HeadlessDesktop& step_desktop, const std::string& path,
                  actions::ActionResult ending) {
  for (const toolkit::ShownMessage& message : step_desktop.Messages()) {
    desktop.MessageBox(path + ": " + message.text, message.buttons, message.title);
  }
  if (!ending.message.empty()) ending.message = path + ": " + ending.message;
  run.Ended(ending);
}

// Runs the step that writes the file at `path` on a desktop of its own (which
// makes PDF files as the run's does), and ends it as above.
template <typename Step>
void Writing(BatchRun& run, toolkit::HeadlessDesktop& desktop, const std::string& path,
             const PdfPrinterMaker& pdf_printers, Step step) {
  toolkit::HeadlessDesktop step_desktop;
  step_desktop.SetPdfPrinters(pdf_printers);
  const actions::ActionResult ending = step(step_desktop);
  EndedWriting(run, desktop, step_desktop, path, ending);
}

// The results file and the plot file only read the session, so both are
// written at once when both are asked for: the plot is drawn while the
// results file goes to the disk. The plot's boxes wait on a desktop of their
// own and are shown after the results file's, as when one file is written
// after the other.
void WriteResultsAndPlot(BatchRun& run, toolkit::HeadlessDesktop& desktop,
                         const BatchRunOutputs& outputs, const PlotFileWriter& plot_writer,
                         const PdfPrinterMaker& pdf_printers, RunProgress& progress) {
  const model::Session& session = *run.session;
  const auto results = [&] {
    progress.step = RunProgress::Step::kWritingResults;
    Writing(run, desktop, outputs.results_path, pdf_printers, [&](toolkit::Desktop& on) {
      return actions::SaveResultsFile(session, on, outputs.results_path);
    });
  };
  if (outputs.plot_path.empty()) {
    if (!outputs.results_path.empty()) results();
    return;
  }
  toolkit::HeadlessDesktop plot_desktop;
  actions::ActionResult plotted;
  const auto plot = [&] {
    plotted = WritePlotFile(session, plot_desktop, plot_writer, outputs.plot_path);
  };
  if (outputs.results_path.empty()) {
    progress.step = RunProgress::Step::kDrawingPlot;
    plot();
  } else {
    // Drawn while the results file is written.
    oneapi::tbb::parallel_invoke(plot, [&] {
      results();
      progress.step = RunProgress::Step::kDrawingPlot;
    });
  }
  EndedWriting(run, desktop, plot_desktop, outputs.plot_path, plotted);
}

void RunSteps(BatchRun& run, toolkit::HeadlessDesktop& desktop, const BatchRunChoices& choices,
              const BatchRunOutputs& outputs, const PlotFileWriter& plot_writer,
              const PdfPrinterMaker& pdf_printers, RunProgress& progress) {
  using Step = RunProgress::Step;
  model::Session& session = *run.session;
  actions::ResetProject(session, desktop);
  desktop.ScriptFileName(run.file);
  // Open shows the message of an error in reading and goes on reading, and
  // the program can compute K from what was read; so does the tool, and the
  // message makes the run not clean.
  progress.step = Step::kReading;
  const actions::ActionResult opening = [&] {
    const files::ReadCounter counter(progress.bytes_read);
    return run.Ended(choices.import
                         ? actions::ImportReadings(session, desktop, choices.import->template_path,
                                                   run.file, choices.import->choices,
                                                   run.import_report)
                         : actions::OpenProjectOrInputFile(session, desktop));
  }();
  run.opened = opening.ending == actions::Ending::kCompleted;
  if (!run.opened) return;
  if (choices.k_units) run.Ended(SelectKUnits(session, desktop, *choices.k_units));
  choices.analysis.ApplyTo(session.record.analysis_choices);
  run.band = session.record.analysis_choices.band;

  progress.step = Step::kPreparing;
  run.preparation = actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  run.prepared = run.preparation.ending == actions::Ending::kCompleted;
  // Entering the panel shows no warning: only a stop counts.
  if (!run.prepared) run.Ended(run.preparation);
  const model::AnalysisChoices& analysis_choices = session.record.analysis_choices;
  // While the grid still holds the saved marks, which the band replaces.
  if (run.prepared && choices.sensitivity) {
    run.sensitivity = analysis::ComputeSensitivity(session, analysis_choices);
  }
  if (run.prepared && analysis_choices.band) {
    run.band_suggestion =
        analysis::SuggestBandMarks(session.analysis.recovery, *analysis_choices.band,
                                   analysis_choices.h0, session.weight_grid);
    // The K of the saved marks is not the K of the band asked for.
    if (!run.band_suggestion->applied) {
      run.Ended({actions::Ending::kCompleted, model::kWarning, run.band_suggestion->warning});
    }
  }
  if (run.prepared) {
    progress.step = Step::kComputing;
    run.Ended(actions::ClickComputeK(session, desktop));
  }

  if (run.ComputedK()) {
    WriteResultsAndPlot(run, desktop, outputs, plot_writer, pdf_printers, progress);
    if (!outputs.report_path.empty()) {
      progress.step = Step::kWritingReport;
      Writing(run, desktop, outputs.report_path, pdf_printers, [&](toolkit::Desktop& on) {
        return WriteReportFile(session, on, outputs.report_path);
      });
    }
  }
  if (!outputs.save_path.empty()) {
    progress.step = Step::kSaving;
    Writing(run, desktop, outputs.save_path, pdf_printers, [&](toolkit::Desktop& on) {
      return actions::SaveProjectFile(session, on, outputs.save_path);
    });
  }
}

actions::ActionResult Stopped(const model::Outcome& fault) {
  return {actions::Ending::kStopped, fault.flag, fault.message};
}

// A K of 0, or one that rounds to the zero text in the chosen units (a
// casing diameter of 1e-320 makes rc² 0), is no result either.
bool KShown(const model::Session& session) {
  const double k = session.analysis.k_cm_per_s;
  return std::isfinite(k) && k > 0 && session.computed_k_label != model::ResultText(0);
}

}  // namespace

const actions::ActionResult& BatchRun::Ended(const actions::ActionResult& ending) {
  if (!Problem() && (ending.ending != actions::Ending::kCompleted || ending.flag != model::kFine)) {
    first_problem = ending;
  }
  return ending;
}

bool BatchRun::Clean() const {
  return !Problem() && ComputedK() && session->summary.slope < 0 && KShown(*session);
}

std::string BatchRun::ToolMessage() const {
  const bool falling = ComputedK() && session->summary.slope < 0;
  return falling && !KShown(*session) ? std::string(kKNotShownMessage) : std::string();
}

std::string BatchRun::FirstMessage() const {
  return Problem() ? first_problem->message : ToolMessage();
}

std::vector<std::string> BatchRun::Warnings() const {
  std::vector<std::string> warnings;
  if (!prepared) return warnings;
  if (preparation.flag == model::kWarning) warnings.push_back(preparation.message);
  const model::BouwerRiceFactors& factors = session->analysis.factors;
  if (factors.range_flag == model::kWarning) warnings.push_back(factors.range_message);
  if (factors.ln_aquifer && *factors.ln_aquifer > analysis::kBouwerRiceLnLimit) {
    warnings.push_back("ln((H-Lw)/rw) is " + model::ResultText(*factors.ln_aquifer) +
                       ", above the effective upper limit of 6 given by Bouwer and Rice (1976); "
                       "--ln-limit 6 applies it.");
  }
  if (band_suggestion && !band_suggestion->warning.empty()) {
    warnings.push_back(band_suggestion->warning);
  }
  return warnings;
}

BatchRun RunBatchFile(const std::string& file, const BatchRunChoices& choices,
                      const BatchRunOutputs& outputs, const PlotFileWriter& plot_writer,
                      const PdfPrinterMaker& pdf_printers, RunProgress& progress) {
  // Until the file is read, the band asked for.
  BatchRun run{.file = file, .band = choices.analysis.band.value_or(std::nullopt)};
  toolkit::HeadlessDesktop desktop;
  try {
    RunSteps(run, desktop, choices, outputs, plot_writer, pdf_printers, progress);
  } catch (const model::Fault& fault) {
    // Every step reports its own faults; one that escapes still ends only
    // this file's run, with the common fault message.
    run.Ended(Stopped(actions::ReportFault(desktop, fault)));
  } catch (const std::bad_alloc&) {
    // A file too large for this machine ends its own run, not the tool's.
    run.Ended(Stopped(actions::ReportFault(desktop, model::Fault(model::FaultCode::kOutOfMemory))));
  }
  run.messages = desktop.Messages();
  return run;
}

}  // namespace quenzo::app
