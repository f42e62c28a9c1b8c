#include "actions/select_tab.h"

#include "actions/shown_messages.h"
#include "analysis/analysis_run.h"

namespace quenzo::actions {

void DisplaySelectedPanel(model::Session& session, model::Panel panel) {
  session.selected_panel = panel;
  session.panel_shown = true;
  session.Events().PanelChanged();
}

ActionResult SelectTab(model::Session& session, toolkit::Desktop& desktop, model::Panel panel) {
  desktop.SetWaitCursor(true);
  session.selected_panel = panel;
  session.panel_shown = false;
  session.Events().PanelChanged();
  ActionResult result;
  if (panel == model::Panel::kComputeConductivity) {
    // Entering the panel again puts back the marks of the last run from its
    // Ignore list, which leaves its results as current as they were.
    const model::ResultsState results = session.Results();
    const analysis::Preparation preparation = analysis::PrepareAnalysis(session);
    if (session.Results() != results) session.SetResults(results);
    const model::Outcome& outcome = preparation.outcome;
    if (outcome.flag == model::kError) {
      // A fault's box is due where it happened; a message of the data shows
      // over the panel of the faulty data.
      ShowMessages(desktop, outcome.messages);
      if (preparation.faulty_panel) SelectTab(session, desktop, *preparation.faulty_panel);
      desktop.SetWaitCursor(false);
      if (outcome.messages.empty()) desktop.MessageBox(outcome.message, toolkit::Buttons::kOk);
      return {Ending::kStopped, outcome.flag, outcome.message};
    }
    result = {Ending::kCompleted, outcome.flag, outcome.message};
  }
  DisplaySelectedPanel(session, panel);
  desktop.SetWaitCursor(false);
  return result;
}

}  // namespace quenzo::actions
