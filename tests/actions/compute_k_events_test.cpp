#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "support/event_recorder.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

// The cell changes of a grid's rows below the heading.
std::vector<std::string> CellChanges(const testing::EventRecorder& events,
                                     const toolkit::GridSource& grid) {
  std::vector<std::string> cells;
  for (const std::string& event : events.ChangesOf(grid)) {
    if (event.starts_with("cells ")) cells.push_back(event);
  }
  return cells;
}

// A view over a derived grid hears of a run's texts and marks as one block
// each, not as one event per cell.
TEST(ComputeKEventsTest, EachDerivedGridIsFilledInOneBlockPerColumnRange) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  testing::FillCompleteRun(session, desktop);
  testing::EventRecorder events;
  session.SetListener(events);

  ASSERT_EQ(SelectTab(session, desktop, model::Panel::kComputeConductivity).ending,
            Ending::kCompleted);
  ASSERT_EQ(ClickComputeK(session, desktop).ending, Ending::kCompleted);

  EXPECT_EQ(CellChanges(events, session.check_grid), (std::vector<std::string>{"cells 1,1 3,2"}));
  EXPECT_EQ(CellChanges(events, session.weight_grid),
            (std::vector<std::string>{"cells 1,1 3,2", "cells 1,3 3,3"}));
  EXPECT_EQ(CellChanges(events, session.details_grid),
            (std::vector<std::string>{"cells 1,0 3,2"}));
}

}  // namespace
}  // namespace quenzo::actions
