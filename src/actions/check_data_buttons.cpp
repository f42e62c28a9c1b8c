/*
 * Turns the outcomes of the data checks into message boxes and action results for two buttons.
 * Each handler lets a check fill its part of session.analysis, then reports; the recovery button
 * goes on to derive the changes in head from the table just checked, so its steps depend on their
 * order.
 */
#include "actions/check_data_buttons.h"

#include "actions/shown_messages.h"
#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"

namespace quenzo::actions {
namespace {

constexpr std::string_view kGeometryComplete = "Well Geometry data is complete and consistent.";

// Shows the step's boxes, or its own message, and says how the button ended
// with it.
ActionResult Answer(toolkit::Desktop& desktop, const model::Outcome& outcome,
                    std::string_view title = {}) {
  ShowOutcome(desktop, outcome, title);
  // Only an error counts as stopped; a warning keeps its flag and message but completes.
  const Ending ending = outcome.flag == model::kError ? Ending::kStopped : Ending::kCompleted;
  return {ending, outcome.flag, outcome.message};
}

}  // namespace

ActionResult ClickWellGeometryCheckData(model::Session& session, toolkit::Desktop& desktop) {
  const model::Outcome outcome =
      checks::CheckWellGeometry(session.record, session.analysis.geometry);
  if (outcome.flag == model::kError) return Answer(desktop, outcome, "Data Error");
  desktop.MessageBox(kGeometryComplete, toolkit::Buttons::kOk);
  return {};
}

ActionResult ClickRecoveryCheckData(model::Session& session, toolkit::Desktop& desktop) {
  model::RecoveryTable& table = session.analysis.recovery;
  // Cleared before the check, so readings that fail it do not leave the Y values of earlier data
  // on show.
  checks::ClearCheckGrid(session.check_grid);
  const model::Outcome checked = checks::CheckRecoveryData(session.record, table);
  if (checked.flag == model::kError) return Answer(desktop, checked);
  const model::Outcome derived = checks::ComputeChangeInHead(table);
  // Filled before the flag is looked at, so the grid already holds the new values when Answer
  // shows a box.
  checks::ShowChangeInHead(table, session.check_grid);
  if (derived.flag == model::kFine) return {};
  return Answer(desktop, derived);
}

}  // namespace quenzo::actions
