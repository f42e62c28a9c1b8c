#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/analysis_result.h"
#include "model/check_grid.h"
#include "model/details_grid.h"
#include "model/project_record.h"
#include "model/results_state.h"
#include "model/results_watch.h"
#include "model/results_summary.h"
#include "model/weight_grid.h"
#include "toolkit/change_listener.h"
#include "toolkit/text_grid.h"

namespace quenzo::model {

inline constexpr std::string_view kWindowTitle = "Quenzo: Bouwer-Rice Slug Test Analysis";

// The five panels of the main window, in tab order.
enum class Panel : int {
  kSiteIdentification = 0,
  kWellTestIdentification = 1,
  kWellGeometry = 2,
  kRecoveryData = 3,
  kComputeConductivity = 4,
};

// Inner size of the plot surface Plot1 until the window lays it out, and of
// a plot drawn with no window.
inline constexpr double kPlotDefaultWidth = 7200;
inline constexpr double kPlotDefaultHeight = 6000;

// Everything the program holds: the one project record, the window state
// beside it, the derived analysis state and the last results snapshot. The
// views show it and keep no copy of their own.
struct Session {
  Session();

  // Where every change of the session is reported, its grids' changes
  // included; nobody by default. The listener must outlive the session or be
  // replaced first.
  void SetListener(toolkit::ChangeListener& listener);
  toolkit::ChangeListener& Events() const { return *listener_; }

  // Sets the window title and reports it.
  void SetWindowTitle(std::string title);

  ResultsState Results() const { return results_->State(); }
  // Sets the state of the results and reports it as a change of the K shown.
  void SetResults(ResultsState state);
  // Puts the results in their program-start state: no summary, no K (a K
  // unit change then shows nothing), the details window and the plot empty.
  // Another project never shows this one's numbers.
  void ForgetResults();

  ProjectRecord record;
  std::string project_file_path;  // ProjectFilePath
  // ProjectFilePath names the older input file that was opened, which Save
  // does not replace with a project file unasked.
  bool path_is_older_input = false;
  std::string window_title{kWindowTitle};
  Panel selected_panel = Panel::kSiteIdentification;  // the selected tab
  // False after the Compute Hydraulic Conductivity tab was selected and its
  // preparation failed without selecting another tab: no panel is shown.
  bool panel_shown = true;
  CheckGrid check_grid;    // RecDatCheckGrid: row number, time, Y
  WeightGrid weight_grid;  // RecDatWeightGrid: row number, time, Y, mark
  AnalysisResult analysis;
  ResultsSummary summary;
  std::string computed_k_label;    // ComputedKLabel
  // Plot1 shows the plot of the results summary: set by a successful
  // Compute K/Plot, cleared at the start of the next one and by New or Open.
  // The window draws it at its own size whenever it paints.
  bool plot_shown = false;
  DetailsGrid details_grid;        // ComputeYGrid: time, Y, fit Y
  std::string details_text;        // SummaryText of the details window

 private:
  toolkit::ChangeListener* listener_ = &toolkit::NoChangeListener();
  // On the heap, where the grids find it after a move.
  std::unique_ptr<ResultsWatch> results_ = std::make_unique<ResultsWatch>();
};

// "Quenzo: Bouwer-Rice Slug Test Analysis/ " and the path, after a save or an
// open.
std::string WindowTitleFor(std::string_view path);

}  // namespace quenzo::model
