/*
 * Relays grid changes to the session's listener first, then marks current results stale if the
 * change touched input. Both grids use the same forwarder; for the marks grid only cell changes
 * can count.
 */
#include "model/results_watch.h"

#include "model/weight_grid.h"

namespace quenzo::model {

void ResultsWatch::SetState(ResultsState state) {
  state_ = state;
  listener_->TextChanged(toolkit::ShownText::kComputedK);
}

void ResultsWatch::Forward::Changed(bool input_changed) {
  // Results that are kNone stay so, and once they are stale a further change reports no new state.
  if (input_changed && watch_.state_ == ResultsState::kCurrent) {
    watch_.SetState(ResultsState::kStale);
  }
}

void ResultsWatch::Forward::GridReset(const toolkit::GridSource& grid) {
  watch_.listener_->GridReset(grid);
  Changed(!marks_);
}

void ResultsWatch::Forward::RowsInserted(const toolkit::GridSource& grid, int first, int count) {
  watch_.listener_->RowsInserted(grid, first, count);
  Changed(!marks_);
}

void ResultsWatch::Forward::RowsRemoved(const toolkit::GridSource& grid, int first, int count) {
  watch_.listener_->RowsRemoved(grid, first, count);
  Changed(!marks_);
}

void ResultsWatch::Forward::CellsChanged(const toolkit::GridSource& grid,
                                         toolkit::CellBlock block) {
  watch_.listener_->CellsChanged(grid, block);
  // A block that ends left of the mark column holds no mark, so the results stay current.
  Changed(!marks_ || block.last_column >= kWeightMarkColumn);
}

void ResultsWatch::Forward::SelectionChanged(const toolkit::GridSource& grid) {
  watch_.listener_->SelectionChanged(grid);
}

}  // namespace quenzo::model
