#include "ui/session_binding.h"

#include "ui/grid_model.h"
#include "ui/grid_view.h"

namespace quenzo::ui {

SessionBinding::SessionBinding(model::Session& session) : session_(session) {
  session_.SetListener(*this);
}

SessionBinding::~SessionBinding() { session_.SetListener(toolkit::NoChangeListener()); }

void SessionBinding::WatchField(std::string_view key, Show show) {
  fields_[std::string(key)].push_back(std::move(show));
}

void SessionBinding::WatchText(toolkit::ShownText text, Show show) {
  texts_[text].push_back(std::move(show));
}

void SessionBinding::WatchGrid(GridView& view) { grids_.push_back(&view); }
void SessionBinding::WatchPanel(Show show) { panel_.push_back(std::move(show)); }
void SessionBinding::WatchPlot(Show show) { plot_.push_back(std::move(show)); }
void SessionBinding::WatchDetails(Show show) { details_.push_back(std::move(show)); }

void SessionBinding::ShowEach(const std::vector<Show>& shows) {
  for (const Show& show : shows) show();
}

void SessionBinding::ShowAll() {
  for (const auto& [key, shows] : fields_) ShowEach(shows);
  for (const auto& [text, shows] : texts_) ShowEach(shows);
  for (GridView* view : grids_) {
    view->Model().GridReset();
    view->ShowGridSelection();
  }
  ShowEach(panel_);
  ShowEach(plot_);
  ShowEach(details_);
}

std::vector<GridView*> SessionBinding::ViewsOf(const toolkit::GridSource& grid) const {
  std::vector<GridView*> views;
  for (GridView* view : grids_) {
    if (&view->Model().Grid() == &grid) views.push_back(view);
  }
  return views;
}

void SessionBinding::GridReset(const toolkit::GridSource& grid) {
  for (GridView* view : ViewsOf(grid)) {
    view->Model().GridReset();
    view->ShowGridSelection();
  }
}

void SessionBinding::RowsInserted(const toolkit::GridSource& grid, int first, int count) {
  for (GridView* view : ViewsOf(grid)) view->Model().RowsInserted(first, count);
}

void SessionBinding::RowsRemoved(const toolkit::GridSource& grid, int first, int count) {
  for (GridView* view : ViewsOf(grid)) view->Model().RowsRemoved(first, count);
}

void SessionBinding::CellsChanged(const toolkit::GridSource& grid, toolkit::CellBlock block) {
  for (GridView* view : ViewsOf(grid)) view->Model().CellsChanged(block);
}

void SessionBinding::SelectionChanged(const toolkit::GridSource& grid) {
  for (GridView* view : ViewsOf(grid)) view->ShowGridSelection();
}

void SessionBinding::FieldChanged(std::string_view key) {
  const auto found = fields_.find(key);
  if (found != fields_.end()) ShowEach(found->second);
}

void SessionBinding::TextChanged(toolkit::ShownText text) {
  const auto found = texts_.find(text);
  if (found != texts_.end()) ShowEach(found->second);
}

void SessionBinding::PanelChanged() { ShowEach(panel_); }
void SessionBinding::PlotChanged() { ShowEach(plot_); }
void SessionBinding::DetailsChanged() { ShowEach(details_); }

}  // namespace quenzo::ui
