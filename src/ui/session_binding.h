#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/session.h"
#include "toolkit/change_listener.h"

namespace quenzo::ui {

class GridModel;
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
  // A grid shown by a view of its own (it keeps no selection of the grid's).
  void WatchGrid(GridModel& model);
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
  struct GridWatch {
    GridModel* model;
    GridView* view;  // null when the view follows no selection
  };
  void ShowGrid(const GridWatch& watch) const;
  std::vector<GridWatch> WatchesOf(const toolkit::GridSource& grid) const;

  model::Session& session_;
  std::map<std::string, std::vector<Show>, std::less<>> fields_;
  std::map<toolkit::ShownText, std::vector<Show>> texts_;
  std::vector<GridWatch> grids_;
  std::vector<Show> panel_;
  std::vector<Show> plot_;
  std::vector<Show> details_;
};

}  // namespace quenzo::ui
