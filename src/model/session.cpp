/*
 * Connects the session's record and grids to their listeners, and reports changes of the title and
 * results to whoever shows them.
 */
#include "model/session.h"

#include "model/grid_headings.h"

namespace quenzo::model {

Session::Session() {
  SetListener(toolkit::NoChangeListener());
  SetUpGridHeadings(*this);
}

void Session::SetListener(toolkit::ChangeListener& listener) {
  listener_ = &listener;
  record.SetListener(listener);
  results_->SetListener(listener);
  // Comes after record.SetListener(), which covers this grid too; in the other order its changes
  // would bypass results_ and leave outdated results marked current.
  record.readings.SetListener(results_->ReadingsListener());
  check_grid.SetListener(listener);
  weight_grid.SetListener(results_->MarksListener());
  details_grid.SetListener(listener);
}

void Session::SetWindowTitle(std::string title) {
  window_title = std::move(title);
  listener_->TextChanged(toolkit::ShownText::kWindowTitle);
}

void Session::SetResults(ResultsState state) { results_->SetState(state); }

void Session::ForgetResults() {
  summary = ResultsSummary{};
  analysis.fit = FitResult{};
  analysis.k_cm_per_s = 0;
  details_text.clear();
  // A grid of one row has no details to empty.
  if (details_grid.Rows() > 1) details_grid.Fill({});
  listener_->DetailsChanged();
  plot_shown = false;
  listener_->PlotChanged();
  computed_k_label.clear();
  // From kNone, a later change of readings or marks cannot make the state kStale.
  SetResults(ResultsState::kNone);
}

std::string WindowTitleFor(std::string_view path) {
  std::string title(kWindowTitle);
  title += "/ ";
  title += path;
  return title;
}

}  // namespace quenzo::model
