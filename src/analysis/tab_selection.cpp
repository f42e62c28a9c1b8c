#include "analysis/tab_selection.h"

#include "analysis/analysis_run.h"

namespace quenzo::analysis {

void SelectTab(model::Session& session, toolkit::Desktop& desktop, model::Panel panel) {
  desktop.SetWaitCursor(true);
  session.selected_panel = panel;
  session.panel_shown = false;
  if (panel == model::Panel::kComputeConductivity) {
    const model::Outcome outcome = PrepareAnalysis(session, desktop);
    if (outcome.flag == model::kError) {
      desktop.SetWaitCursor(false);
      // An empty message means a fault whose message box was already shown.
      if (!outcome.message.empty()) desktop.MessageBox(outcome.message, toolkit::Buttons::kOk);
      return;
    }
  }
  session.panel_shown = true;
  desktop.SetWaitCursor(false);
}

}  // namespace quenzo::analysis
