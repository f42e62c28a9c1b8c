#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/action_result.h"
#include "analysis/head_band.h"
#include "analysis/sensitivity.h"
#include "app/batch_options.h"
#include "app/batch_progress.h"
#include "model/analysis_choices.h"
#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/canvas.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::app {

// Draws on a canvas of the given inner size (twips) and writes it to the
// file by its extension; raises model::Fault when it cannot. Empty in a
// build without plot output.
using PlotFileWriter =
    std::function<void(const std::string& path, double width_twips, double height_twips,
                       const std::function<void(toolkit::Canvas&)>& draw)>;

// A printer whose pages become the PDF file at the path, as the desktop's
// PdfPrinter. Empty in a build without plot output.
using PdfPrinterMaker = std::function<std::unique_ptr<toolkit::Printer>(const std::string& path)>;

// The outputs of one run; an empty path is not written.
struct BatchRunOutputs {
  std::string results_path;
  std::string plot_path;
  std::string report_path;
  std::string save_path;
};

// How the run analyses, beyond what the file says.
struct BatchRunChoices {
  std::optional<KUnits> k_units;  // replace the file's before Compute K/Plot
  // Put over the file's before the panel is prepared.
  AnalysisOverrides analysis;
  bool sensitivity = false;  // K under the other reasonable choices too
  // Make the project of a template and the file, an export, instead of
  // opening the file.
  std::optional<ImportOptions> import;
};

// One file taken through the program as the user would: Open, the Compute
// Hydraulic Conductivity panel, Compute K/Plot, then the outputs asked for.
struct BatchRun {
  std::string file;  // as given
  std::unique_ptr<model::Session> session = std::make_unique<model::Session>();
  bool opened = false;    // Open read the file, even with messages of read errors
  bool prepared = false;  // the panel could be shown
  actions::ActionResult preparation;  // entering the Compute Hydraulic Conductivity tab
  // The first action of the run that stopped or met a message on the way.
  std::optional<actions::ActionResult> first_problem;
  std::vector<toolkit::ShownMessage> messages;  // every box, in order, for the report
  // The band the run applies: the file's or the one asked for.
  std::optional<model::HeadBand> band;
  std::optional<analysis::BandSuggestion> band_suggestion;  // once the panel was prepared
  // Once the panel was prepared, when asked for.
  std::optional<std::vector<analysis::SensitivityEntry>> sensitivity;
  std::optional<import::ImportReport> import_report;  // once the export was imported

  // Notes how one action of the run ended and passes it on.
  const actions::ActionResult& Ended(const actions::ActionResult& ending);
  bool Problem() const { return first_problem.has_value(); }

  // Compute K/Plot fitted a line and built the results summary.
  bool ComputedK() const { return session->summary.point_count > 0; }
  // K computed with a negative slope, K above 0 and large enough to show
  // in its units, and no action stopped or met a message on the way.
  bool Clean() const;
  // The tool's own message for a falling line whose K is zero or too small
  // to show, which the desktop shows as it is; empty otherwise.
  std::string ToolMessage() const;
  // The message of the first problem, or else the tool's message; empty
  // when neither.
  std::string FirstMessage() const;
  // The warnings no box showed: some Y <= 0, Le/rw outside the tables,
  // ln((H - Lw)/rw) above 6, too few readings in the band.
  std::vector<std::string> Warnings() const;
};

inline constexpr std::string_view kKNotShownMessage =
    "K is zero or too small to show in these units.";

// Runs one file in a fresh session with the choices given; every box shown
// is in the run's messages. Nothing is written unless the step before it
// succeeded: the results file, the plot and the report need a computed K,
// the project file an opened file. The run notes how far it has come in
// `progress`: the bytes it has read of the file, and each step as it starts.
BatchRun RunBatchFile(const std::string& file, const BatchRunChoices& choices,
                      const BatchRunOutputs& outputs, const PlotFileWriter& plot_writer,
                      const PdfPrinterMaker& pdf_printers, RunProgress& progress);

}  // namespace quenzo::app
