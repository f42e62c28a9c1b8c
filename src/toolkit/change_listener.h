#pragma once

#include <string_view>

#include "toolkit/cell_position.h"

namespace quenzo::toolkit {

class GridSource;

// Texts the window shows that are not fields of the project record.
enum class ShownText {
  kWindowTitle,
  kComputedK,        // ComputedKLabel
  kReadingHeadings,  // the two-line headings of the readings and check grids
  kPreSlugCaption,
};

// Everything a view needs to hear about the session. Each event is raised
// once, after the change is complete, so a view that repaints on it (or
// while a message box is open) never sees a half-changed grid; one change
// of many rows is one event. Every method does nothing by default.
class ChangeListener {
 public:
  virtual ~ChangeListener() = default;

  // The grid's rows, columns or texts may all have changed.
  virtual void GridReset(const GridSource& /*grid*/) {}
  // `count` rows now stand from `first` on; the rows below moved down.
  virtual void RowsInserted(const GridSource& /*grid*/, int /*first*/, int /*count*/) {}
  // The `count` rows that stood from `first` on are gone.
  virtual void RowsRemoved(const GridSource& /*grid*/, int /*first*/, int /*count*/) {}
  virtual void CellsChanged(const GridSource& /*grid*/, CellBlock /*block*/) {}
  // The current cell or the selection moved.
  virtual void SelectionChanged(const GridSource& /*grid*/) {}

  // A field of the project record, named by its file key ("SITENAME",
  // "TIMEUNITS", "TITLE0"…), changed: by typing, a reset, a file read or a
  // follow-on effect.
  virtual void FieldChanged(std::string_view /*key*/) {}
  virtual void TextChanged(ShownText /*text*/) {}
  // The selected panel, or whether it is shown.
  virtual void PanelChanged() {}
  virtual void PlotChanged() {}
  virtual void DetailsChanged() {}
};

// The listener of a session nobody watches.
ChangeListener& NoChangeListener();

}  // namespace quenzo::toolkit
