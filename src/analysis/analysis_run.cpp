/*
 * Rebuilds the session's analysis from its record, ready for the Compute Hydraulic Conductivity
 * panel. The steps run in a fixed order because later ones read what earlier ones left in
 * session.analysis: geometry feeds the factors, and the checked readings feed the change in head
 * and both grids. A failure returns at once, so the analysis then holds only what was done up to
 * that point.
 */
#include "analysis/analysis_run.h"

#include "analysis/geometry_factors.h"
#include "analysis/ignore_list_marks.h"
#include "analysis/weight_grid_fill.h"
#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"

namespace quenzo::analysis {

void ClearAnalysis(model::AnalysisResult& analysis) {
  model::GeometryValues& geometry = analysis.geometry;
  // Saved first, because assigning a fresh GeometryValues would wipe the units too.
  const std::optional<model::LengthUnit> vertical_unit = geometry.vertical_unit;
  const std::optional<model::LengthUnit> radial_unit = geometry.radial_unit;
  geometry = model::GeometryValues{};
  geometry.vertical_unit = vertical_unit;
  geometry.radial_unit = radial_unit;

  analysis.factors = model::BouwerRiceFactors{};

  model::RecoveryTable& recovery = analysis.recovery;
  recovery.preslug_text.clear();
  recovery.preslug_value = 0;
  recovery.points.clear();
  recovery.weights.clear();
}

Preparation PrepareAnalysis(model::Session& session) {
  model::AnalysisResult& analysis = session.analysis;
  ClearAnalysis(analysis);

  model::Outcome geometry = checks::CheckWellGeometry(session.record, analysis.geometry);
  if (geometry.flag == model::kError) return {geometry, model::Panel::kWellGeometry};

  // The range warning is kept in the factors; only a failure stops here.
  model::Outcome factors =
      ComputeGeometryFactors(analysis.geometry, analysis.factors, session.record.analysis_choices);
  if (factors.flag == model::kError) return {factors, model::Panel::kWellGeometry};

  // Cleared only after geometry and factors pass: a failure before this leaves the check grid as
  // it was.
  checks::ClearCheckGrid(session.check_grid);

  model::Outcome recovery = checks::CheckRecoveryData(session.record, analysis.recovery);
  if (recovery.flag == model::kError) return {recovery, model::Panel::kRecoveryData};
  // The check can pass with no points at all, which is treated as an error here.
  if (analysis.recovery.points.empty()) {
    return {{model::kError, "No recovery data has been entered."}, model::Panel::kRecoveryData};
  }

  model::Outcome change = checks::ComputeChangeInHead(analysis.recovery);
  if (change.flag == model::kError) return {change, std::nullopt};

  checks::ShowChangeInHead(analysis.recovery, session.check_grid);
  FillWeightGrid(analysis.recovery, session.weight_grid);
  // The saved marks go on last, over the grid just filled.
  ApplyIgnoreList(analysis.recovery, session.record.ignore_list, session.weight_grid);
  // Only the warning of the change in head reaches the caller; one from an earlier step is not
  // returned.
  return {change, std::nullopt};
}

}  // namespace quenzo::analysis
