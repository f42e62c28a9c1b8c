/*
 * Keeps a log of listener callbacks for tests to compare with what they expect. Grid callbacks
 * become text lines that go through Grid into one shared list, so their order across grids is
 * kept; the other callbacks add to lists or counters of their own. Of picks out one grid's lines,
 * and ChangesOf narrows those further.
 */
#pragma once

#include <string>
#include <vector>

#include "toolkit/change_listener.h"
#include "toolkit/grid_source.h"

namespace quenzo::testing {

// Writes down every change event as one line ("reset", "inserted 4 2",
// "field SITENAME", …), each grid event with the grid it came from.
class EventRecorder : public toolkit::ChangeListener {
 public:
  struct GridEvent {
    // Only compared by address, never read through, so two grids with equal contents stay apart.
    const toolkit::GridSource* grid;
    std::string what;
  };

  void GridReset(const toolkit::GridSource& grid) override { Grid(grid, "reset"); }
  void RowsInserted(const toolkit::GridSource& grid, int first, int count) override {
    Grid(grid, "inserted " + std::to_string(first) + " " + std::to_string(count));
  }
  void RowsRemoved(const toolkit::GridSource& grid, int first, int count) override {
    Grid(grid, "removed " + std::to_string(first) + " " + std::to_string(count));
  }
  void CellsChanged(const toolkit::GridSource& grid, toolkit::CellBlock block) override {
    // Row and column of the first corner, then of the last: rows 2 to 4 of column 1 give "cells
    // 2,1 4,1".
    Grid(grid, "cells " + std::to_string(block.first_row) + "," +
                   std::to_string(block.first_column) + " " + std::to_string(block.last_row) +
                   "," + std::to_string(block.last_column));
  }
  void SelectionChanged(const toolkit::GridSource& grid) override { Grid(grid, "selection"); }
  void FieldChanged(std::string_view key) override { fields.emplace_back(key); }
  void TextChanged(toolkit::ShownText text) override { texts.push_back(text); }
  void PanelChanged() override { ++panel_changes; }
  void PlotChanged() override { ++plot_changes; }
  void DetailsChanged() override { ++details_changes; }

  // The events of one grid, in order.
  std::vector<std::string> Of(const toolkit::GridSource& grid) const {
    std::vector<std::string> events;
    for (const GridEvent& event : grid_events) {
      if (event.grid == &grid) events.push_back(event.what);
    }
    return events;
  }
  // The changes of one grid's rows below the heading: no selection moves
  // and no heading relabelled.
  std::vector<std::string> ChangesOf(const toolkit::GridSource& grid) const {
    std::vector<std::string> events;
    for (std::string& event : Of(grid)) {
      // The comma keeps row 10 apart from row 0: "cells 10,0 10,1" stays. Of returned copies, so
      // moving from them leaves the log whole.
      if (event != "selection" && !event.starts_with("cells 0,")) events.push_back(std::move(event));
    }
    return events;
  }

  std::vector<GridEvent> grid_events;
  std::vector<std::string> fields;
  std::vector<toolkit::ShownText> texts;
  int panel_changes = 0;
  int plot_changes = 0;
  int details_changes = 0;

 private:
  void Grid(const toolkit::GridSource& grid, std::string what) {
    grid_events.push_back({&grid, std::move(what)});
  }
};

}  // namespace quenzo::testing
