/*
 * Passes the session's change events on to the views registered for them. Callbacks are kept by
 * field key, by shown text or in a list for the panel, plot or details; grids are kept as a model
 * with an optional view. The binding is the session's listener from its construction on, and it
 * holds plain pointers to grid models and views, which must still exist when an event or ShowAll
 * reaches them.
 */
#include "ui/session_binding.h"

#include "ui/grid_model.h"
#include "ui/grid_view.h"

namespace quenzo::ui {

SessionBinding::SessionBinding(model::Session& session) : session_(session) {
  session_.SetListener(*this);
}

// Without another listener in its place, the session would call a destroyed object at its next
// change.
SessionBinding::~SessionBinding() { session_.SetListener(toolkit::NoChangeListener()); }

void SessionBinding::WatchField(std::string_view key, Show show) {
  // The first watch of a key creates its list; further ones are added and run in the order they
  // were registered.
  fields_[std::string(key)].push_back(std::move(show));
}

void SessionBinding::WatchText(toolkit::ShownText text, Show show) {
  texts_[text].push_back(std::move(show));
}

void SessionBinding::WatchGrid(GridView& view) { grids_.push_back({&view.Model(), &view}); }
void SessionBinding::WatchGrid(GridModel& model) { grids_.push_back({&model, nullptr}); }
void SessionBinding::WatchPanel(Show show) { panel_.push_back(std::move(show)); }
void SessionBinding::WatchPlot(Show show) { plot_.push_back(std::move(show)); }
void SessionBinding::WatchDetails(Show show) { details_.push_back(std::move(show)); }

void SessionBinding::ShowEach(const std::vector<Show>& shows) {
  for (const Show& show : shows) show();
}

void SessionBinding::ShowAll() {
  // The map is sorted, so fields are shown in key order and not in the order of registration.
  for (const auto& [key, shows] : fields_) ShowEach(shows);
  for (const auto& [text, shows] : texts_) ShowEach(shows);
  for (const GridWatch& watch : grids_) ShowGrid(watch);
  ShowEach(panel_);
  ShowEach(plot_);
  ShowEach(details_);
}

void SessionBinding::ShowGrid(const GridWatch& watch) const {
  // The model is reset before the selection is shown, so the selection is applied to the new
  // contents.
  watch.model->GridReset();
  if (watch.view != nullptr) watch.view->ShowGridSelection();
}

std::vector<SessionBinding::GridWatch> SessionBinding::WatchesOf(
    const toolkit::GridSource& grid) const {
  std::vector<GridWatch> watches;
  for (const GridWatch& watch : grids_) {
    // Grids are matched by address, not by contents. One grid may have several watches; a grid
    // without any gives an empty list, and its event does nothing.
    if (&watch.model->Grid() == &grid) watches.push_back(watch);
  }
  return watches;
}

void SessionBinding::GridReset(const toolkit::GridSource& grid) {
  for (const GridWatch& watch : WatchesOf(grid)) ShowGrid(watch);
}

void SessionBinding::RowsInserted(const toolkit::GridSource& grid, int first, int count) {
  for (const GridWatch& watch : WatchesOf(grid)) watch.model->RowsInserted(first, count);
}

void SessionBinding::RowsRemoved(const toolkit::GridSource& grid, int first, int count) {
  for (const GridWatch& watch : WatchesOf(grid)) watch.model->RowsRemoved(first, count);
}

void SessionBinding::CellsChanged(const toolkit::GridSource& grid, toolkit::CellBlock block) {
  for (const GridWatch& watch : WatchesOf(grid)) watch.model->CellsChanged(block);
}

void SessionBinding::SelectionChanged(const toolkit::GridSource& grid) {
  for (const GridWatch& watch : WatchesOf(grid)) {
    if (watch.view != nullptr) watch.view->ShowGridSelection();
  }
}

void SessionBinding::FieldChanged(std::string_view key) {
  // Looks up without adding, so a key that has no views leaves no empty entry behind.
  const auto found = fields_.find(key);
  if (found != fields_.end()) ShowEach(found->second);
}

void SessionBinding::TextChanged(toolkit::ShownText text) {
  // The event names no grid, so each watched model is told, before the callbacks for the text run.
  if (text == toolkit::ShownText::kReadingHeadings) {
    for (const GridWatch& watch : grids_) watch.model->HeadingsChanged();
  }
  const auto found = texts_.find(text);
  if (found != texts_.end()) ShowEach(found->second);
}

void SessionBinding::PanelChanged() { ShowEach(panel_); }
void SessionBinding::PlotChanged() { ShowEach(plot_); }
void SessionBinding::DetailsChanged() { ShowEach(details_); }

}  // namespace quenzo::ui
