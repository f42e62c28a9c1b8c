#include "actions/click_compute_k.h"

#include "actions/shown_messages.h"
#include "analysis/fit_run.h"
#include "model/common_fault.h"
#include "model/conductivity_display.h"
#include "output/build_results_summary.h"
#include "output/clear_results_summary.h"
#include "output/details_window.h"
#include "output/plot_the_results.h"

namespace quenzo::actions {

ActionResult ClickComputeK(model::Session& session, toolkit::Desktop& desktop) {
  toolkit::ChangeListener& events = session.Events();
  desktop.SetWaitCursor(true);
  session.plot_shown = false;
  output::ClearResultsSummary(session.summary);
  session.computed_k_label.clear();
  // The views show the cleared K and plot before any box of the fit.
  events.PlotChanged();
  session.SetResults(model::ResultsState::kNone);  // reported as a change of the K

  const model::Outcome fit = analysis::RunFit(session);
  if (fit.flag == model::kError) {
    desktop.SetWaitCursor(false);
    desktop.MessageBox(fit.message, toolkit::Buttons::kOk);
    return {Ending::kStopped, fit.flag, fit.message};
  }

  // A fault ends its own step only and the run goes on; the first message
  // shown on the way is the action's.
  ActionResult result;
  const auto note = [&](const model::Outcome& step) {
    ShowMessages(desktop, step.messages);
    if (!step.messages.empty() && result.flag == model::kFine) {
      result = {Ending::kCompleted, model::kWarning, step.message};
    }
  };
  note(fit);
  session.SetResults(model::ResultsState::kCurrent);
  note(output::BuildResultsSummary(session));
  output::FillDetailsWindow(session);
  events.DetailsChanged();
  note(model::ShowComputedK(session));
  events.TextChanged(toolkit::ShownText::kComputedK);

  session.plot_shown = true;
  events.PlotChanged();
  // The window paints the plot at its own size; the box is due after it
  // when the plot leaves the fitted line out.
  try {
    if (!output::PlotWouldDrawTheFittedLine(session.summary)) {
      desktop.MessageBox(output::kWeirdResultText, toolkit::Buttons::kOk,
                         output::kWeirdResultTitle);
      if (result.flag == model::kFine) {
        result = {Ending::kCompleted, model::kWarning, std::string(output::kWeirdResultText)};
      }
    }
  } catch (const model::Fault& fault) {
    note(model::FaultOutcome(fault));
  }
  desktop.SetWaitCursor(false);
  return result;
}

}  // namespace quenzo::actions
