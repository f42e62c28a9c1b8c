#pragma once

#include "model/results_state.h"
#include "toolkit/change_listener.h"

namespace quenzo::model {

// The state of a session's results, and the listener that stands between
// the readings grid and the point-selection grid and the session's own:
// every change passes on, and then a change of a reading, or of a mark,
// makes current results stale. Filling the point-selection grid with its
// times and Y changes no mark. It lives apart from the session, so that the
// grids still find it when the session is moved.
class ResultsWatch {
 public:
  ResultsWatch() = default;
  ResultsWatch(const ResultsWatch&) = delete;
  ResultsWatch& operator=(const ResultsWatch&) = delete;

  void SetListener(toolkit::ChangeListener& listener) { listener_ = &listener; }
  toolkit::ChangeListener& ReadingsListener() { return readings_; }
  toolkit::ChangeListener& MarksListener() { return marks_; }

  ResultsState State() const { return state_; }
  // Reported as a change of the K shown.
  void SetState(ResultsState state);

 private:
  class Forward : public toolkit::ChangeListener {
   public:
    Forward(ResultsWatch& watch, bool marks) : watch_(watch), marks_(marks) {}
    void GridReset(const toolkit::GridSource& grid) override;
    void RowsInserted(const toolkit::GridSource& grid, int first, int count) override;
    void RowsRemoved(const toolkit::GridSource& grid, int first, int count) override;
    void CellsChanged(const toolkit::GridSource& grid, toolkit::CellBlock block) override;
    void SelectionChanged(const toolkit::GridSource& grid) override;

   private:
    void Changed(bool input_changed);
    ResultsWatch& watch_;
    bool marks_;  // watches the point-selection grid, whose marks column counts
  };

  toolkit::ChangeListener* listener_ = &toolkit::NoChangeListener();
  ResultsState state_ = ResultsState::kNone;
  Forward readings_{*this, false};
  Forward marks_{*this, true};
};

}  // namespace quenzo::model
