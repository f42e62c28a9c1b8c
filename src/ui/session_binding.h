#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/session.h"
#include "toolkit/change_listener.h"

namespace quenzo::ui {

class GridView;

// The one listener of the session's change events: it tells each view that
// shows what changed to show it again from the session. Views register here
// as they are built; none keeps a copy of what it shows.
class SessionBinding : public toolkit::ChangeListener {
 public:
  explicit SessionBinding(model::Session& session);
  ~SessionBinding() override;
  SessionBinding(const SessionBinding&) = delete;
  SessionBinding& operator=(const SessionBinding&) = delete;

  using Show = std::function<void()>;
  // A view of a record field, named by its file key.
  void WatchField(std::string_view key, Show show);
  void WatchText(toolkit::ShownText text, Show show);
  void WatchGrid(GridView& view);
  void WatchPanel(Show show);
  void WatchPlot(Show show);
  void WatchDetails(Show show);

  // Every view shows the session afresh, as after a change of everything.
  void ShowAll();

  void GridReset(const toolkit::GridSource& grid) override;
  void RowsInserted(const toolkit::GridSource& grid, int first, int count) override;
  void RowsRemoved(const toolkit::GridSource& grid, int first, int count) override;
  void CellsChanged(const toolkit::GridSource& grid, toolkit::CellBlock block) override;
  void SelectionChanged(const toolkit::GridSource& grid) override;
  void FieldChanged(std::string_view key) override;
  void TextChanged(toolkit::ShownText text) override;
  void PanelChanged() override;
  void PlotChanged() override;
  void DetailsChanged() override;

 private:
  static void ShowEach(const std::vector<Show>& shows);
  // The views of a grid (the readings grid has one, a grid may have more).
  std::vector<GridView*> ViewsOf(const toolkit::GridSource& grid) const;

  model::Session& session_;
  std::map<std::string, std::vector<Show>, std::less<>> fields_;
  std::map<toolkit::ShownText, std::vector<Show>> texts_;
  std::vector<GridView*> grids_;
  std::vector<Show> panel_;
  std::vector<Show> plot_;
  std::vector<Show> details_;
};

}  // namespace quenzo::ui
