#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "support/event_recorder.h"
#include "support/watching_desktop.h"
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

// Compute K/Plot clears the K and the plot before the fit, and the views
// hear of it then: a box of the fit, a fault on the way or the stop of too
// few points, shows over an empty K and no plot, not over the last run's.
TEST(ComputeKEventsTest, TheKAndThePlotAreClearedOnScreenBeforeTheFitsBox) {
  struct Case {
    std::initializer_list<std::pair<const char*, const char*>> readings;
    const char* box;
  };
  for (const Case& c : {Case{{{"0.5", "12"}, {"0.5", "11"}}, "11 Division by zero"},
                        Case{{{"0.5", "12"}}, nullptr}}) {
    model::Session session;
    testing::WatchingDesktop desktop;
    testing::FillCompleteRun(session, desktop);
    ASSERT_EQ(SelectTab(session, desktop, model::Panel::kComputeConductivity).ending, Ending::kCompleted);
    ASSERT_EQ(ClickComputeK(session, desktop).ending, Ending::kCompleted);
    ASSERT_FALSE(session.computed_k_label.empty());
    testing::SetReadings(session, c.readings);
    ASSERT_EQ(SelectTab(session, desktop, model::Panel::kComputeConductivity).ending, Ending::kCompleted);

    testing::EventRecorder events;
    session.SetListener(events);
    desktop.ClearMessages();
    std::vector<std::string> seen;
    desktop.on_box = [&] {
      const bool k_told = std::find(events.texts.begin(), events.texts.end(),
                                    toolkit::ShownText::kComputedK) != events.texts.end();
      seen.push_back(std::string(k_told ? "K told " : "K not told ") + "'" + session.computed_k_label +
                     "', " + (events.plot_changes > 0 ? "plot told " : "plot not told ") +
                     (session.plot_shown ? "shown" : "hidden"));
    };
    ClickComputeK(session, desktop);
    ASSERT_FALSE(desktop.Messages().empty());
    if (c.box != nullptr) EXPECT_EQ(desktop.Messages()[0].text, c.box);
    EXPECT_EQ(seen.front(), "K told '', plot told hidden") << desktop.Messages()[0].text;
  }
}

}  // namespace
}  // namespace quenzo::actions
