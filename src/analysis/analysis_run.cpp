#include "analysis/analysis_run.h"

#include "analysis/fit_run.h"
#include "analysis/geometry_factors.h"
#include "analysis/ignore_list_marks.h"
#include "analysis/tab_selection.h"
#include "analysis/weight_grid_fill.h"
#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"
#include "model/conductivity_display.h"
#include "output/build_results_summary.h"
#include "output/clear_results_summary.h"
#include "output/details_window.h"
#include "output/plot_the_results.h"

namespace quenzo::analysis {

void ClearAnalysis(model::AnalysisResult& analysis) {
  model::GeometryValues& geometry = analysis.geometry;
  const int vertical_unit = geometry.vertical_unit;
  const int radial_unit = geometry.radial_unit;
  geometry = model::GeometryValues{};
  geometry.vertical_unit = vertical_unit;
  geometry.radial_unit = radial_unit;

  analysis.factors = model::BouwerRiceFactors{};

  model::RecoveryTable& recovery = analysis.recovery;
  recovery.preslug_text.clear();
  recovery.preslug_value = 0;
  recovery.points.clear();
}

model::Outcome PrepareAnalysis(model::Session& session, toolkit::Desktop& desktop) {
  model::AnalysisResult& analysis = session.analysis;
  ClearAnalysis(analysis);

  // Sends the user to the panel of the faulty data and stops with its message.
  const auto stop_on = [&](model::Panel panel, model::Outcome outcome) {
    SelectTab(session, desktop, panel);
    return outcome;
  };

  model::Outcome geometry = checks::CheckWellGeometry(session.record, analysis.geometry, desktop);
  if (geometry.flag == model::kError) return stop_on(model::Panel::kWellGeometry, geometry);

  // The range warning is kept in the factors; only a failure stops here.
  model::Outcome factors = ComputeGeometryFactors(analysis.geometry, analysis.factors, desktop);
  if (factors.flag == model::kError) return stop_on(model::Panel::kWellGeometry, factors);

  checks::ClearCheckGrid(session.check_grid);

  model::Outcome recovery = checks::CheckRecoveryData(session.record, analysis.recovery, desktop);
  if (recovery.flag == model::kError) return stop_on(model::Panel::kRecoveryData, recovery);
  if (analysis.recovery.points.empty()) {
    return stop_on(model::Panel::kRecoveryData,
                   {model::kError, "No recovery data has been entered."});
  }

  model::Outcome change = checks::ComputeChangeInHead(analysis.recovery, desktop);
  if (change.flag == model::kError) return change;

  checks::ShowChangeInHead(analysis.recovery, session.check_grid);
  FillWeightGrid(analysis.recovery, session.weight_grid);
  ApplyIgnoreList(analysis.recovery, session.record.ignore_list, session.weight_grid);
  return change;
}

void ClickComputeK(model::Session& session, toolkit::Desktop& desktop) {
  desktop.SetWaitCursor(true);
  session.plot.Clear();
  output::ClearResultsSummary(session.summary);
  session.computed_k_label.clear();

  const model::Outcome fit = RunFit(session, desktop);
  if (fit.flag == model::kError) {
    desktop.SetWaitCursor(false);
    desktop.MessageBox(fit.message, toolkit::Buttons::kOk);
    return;
  }
  output::BuildResultsSummary(session, desktop);
  output::FillDetailsWindow(session);
  model::ShowComputedK(session, desktop);
  output::PlotTheResults(session, session.plot, desktop);
  desktop.SetWaitCursor(false);
}

}  // namespace quenzo::analysis
