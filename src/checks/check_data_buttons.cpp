/*
 * Runs the two data checks behind the buttons and reports their outcomes in message boxes. The
 * geometry check always answers, unless its error carries no message. The recovery check goes on
 * to derive and show Y only when the readings pass.
 */
#include "checks/check_data_buttons.h"

#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"

namespace quenzo::checks {
namespace {

constexpr std::string_view kGeometryComplete = "Well Geometry data is complete and consistent.";

// A flag 1 without a message is a fault whose box was already shown; a
// second, empty box would say nothing.
void ShowMessage(toolkit::Desktop& desktop, const model::Outcome& outcome,
                 std::string_view title = {}) {
  if (!outcome.message.empty()) desktop.MessageBox(outcome.message, toolkit::Buttons::kOk, title);
}

}  // namespace

void ClickWellGeometryCheckData(model::Session& session, toolkit::Desktop& desktop) {
  const model::Outcome outcome =
      CheckWellGeometry(session.record, session.analysis.geometry, desktop);
  if (outcome.flag == model::kError) {
    ShowMessage(desktop, outcome, "Data Error");
  } else {
    desktop.MessageBox(kGeometryComplete, toolkit::Buttons::kOk);
  }
}

void ClickRecoveryCheckData(model::Session& session, toolkit::Desktop& desktop) {
  model::RecoveryTable& table = session.analysis.recovery;
  // Cleared before the check, so that readings that fail it do not leave the Y values of an
  // earlier check on show.
  ClearCheckGrid(session.check_grid);
  const model::Outcome checked = CheckRecoveryData(session.record, table, desktop);
  if (checked.flag == model::kError) {
    ShowMessage(desktop, checked);
    return;
  }
  const model::Outcome derived = ComputeChangeInHead(table, desktop);
  // The grid is filled whatever the flag, and before any box appears, so the values are in place
  // when a warning about them is read.
  ShowChangeInHead(table, session.check_grid);
  if (derived.flag != model::kFine) ShowMessage(desktop, derived);
}

}  // namespace quenzo::checks
