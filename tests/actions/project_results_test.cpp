/*
 * Checks how long the results of a run last. A session has no results, current ones or stale ones:
 * ClickComputeK makes them current, New and Open drop them, and a change of readings or marks
 * makes them stale. The print and save actions ask for results first and refuse without them, but
 * printing the plot still works with stale ones. The tests go through the same actions as the
 * user, so the state must follow from those actions and not from anything the tests set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/grid_clipboard.h"
#include "actions/grid_rows.h"
#include "actions/menu_commands.h"
#include "actions/print_save_results.h"
#include "actions/print_the_plot.h"
#include "actions/select_tab.h"
#include "analysis/mark_keys.h"
#include "model/choice_selection.h"
#include "model/list_entries.h"
#include "model/units.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::actions {
namespace {

using model::ResultsState;

const std::string kExample = std::string(QUENZO_EXAMPLES_DIR) + "/complete_run.qz2";
const std::string kOlderInput = std::string(QUENZO_EXAMPLES_DIR) + "/older_input.in";

class ProjectResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    desktop_.SetPrinter(&printer_);
  }

  // Enters the panel before computing, then clears the boxes. The ASSERTs here end this helper and
  // not the calling test, which goes on with the failure recorded.
  void Run() {
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    ASSERT_EQ(ClickComputeK(session_, desktop_).ending, Ending::kCompleted);
    ASSERT_EQ(session_.Results(), ResultsState::kCurrent);
    ASSERT_FALSE(session_.computed_k_label.empty());
    desktop_.ClearMessages();
  }

  // The three print and save buttons of the Graph and Summary dialogs.
  std::vector<ActionResult> PrintEach() {
    PrtResults results;
    // The items of a braced list are evaluated from left to right, so the messages come in the
    // order of the results.
    return {ClickPrtResults(results, session_, desktop_), ClickPrtPlot(session_, desktop_),
            ClickSavePlotPdf(session_, desktop_)};
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingPrinter printer_{11520, 15120};
};

// New and Open leave nothing of the last run: the K, the summary every
// output reads, the details window and the plot are as at program start.
TEST_F(ProjectResultsTest, NewAndOpenForgetTheLastRunsResults) {
  struct Case {
    const char* name;
    std::function<ActionResult(model::Session&, toolkit::Desktop&)> start_another;
  };
  // The two files go through the same OpenFile but are of different kinds, and both must drop the
  // old run.
  const std::vector<Case> cases = {
      {"New", [](model::Session& session, toolkit::Desktop& desktop) {
         return ClickNew(session, desktop);
       }},
      {"Open a project file", [](model::Session& session, toolkit::Desktop& desktop) {
         return OpenFile(session, desktop, kExample);
       }},
      {"Open an older input file", [](model::Session& session, toolkit::Desktop& desktop) {
         return OpenFile(session, desktop, kOlderInput);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Run();
    // Without more than one row here, the check for a single row after the action would prove
    // nothing.
    ASSERT_GT(session_.details_grid.Rows(), 1);
    EXPECT_EQ(test.start_another(session_, desktop_).ending, Ending::kCompleted);
    desktop_.ClearMessages();
    EXPECT_EQ(session_.Results(), ResultsState::kNone);
    EXPECT_EQ(session_.computed_k_label, "");
    EXPECT_EQ(session_.analysis.k_cm_per_s, 0);
    EXPECT_EQ(session_.summary.point_count, 0);
    EXPECT_EQ(session_.summary.k_value, 0);
    EXPECT_EQ(session_.summary.k_line, "");
    EXPECT_EQ(session_.summary.details_text, "");
    EXPECT_TRUE(session_.summary.results_table.empty());
    EXPECT_EQ(session_.details_text, "");
    EXPECT_EQ(session_.details_grid.Rows(), 1);
    EXPECT_FALSE(session_.plot_shown);
    // A K unit change shows no K at all, not the old one.
    EXPECT_TRUE(model::SelectChoice(session_, model::ChoiceKey::KLENGTHUNITS,
                                    model::ListIndex(model::LengthUnit::kFeet))
                    .messages.empty());
    EXPECT_EQ(session_.computed_k_label, "");
    EXPECT_TRUE(desktop_.Messages().empty());
    // The project was replaced, so the next Run needs the complete run put back.
    testing::FillCompleteRun(session_, desktop_);
  }
}

TEST_F(ProjectResultsTest, GraphAndSummaryWantAComputeKOfThisProjectFirst) {
  const auto refused = ActionResult{Ending::kStopped, model::kError,
                                    std::string(model::kNoResultsYet)};
  // The printer is passed in because the one used for a successful print has already ended a
  // document; the last call needs one that has not printed yet.
  const auto expect_refused = [&](const char* when, const toolkit::RecordingPrinter& printer) {
    SCOPED_TRACE(when);
    // Each of the three buttons is refused with the same result, and each shows its own box.
    EXPECT_EQ(PrintEach(), std::vector<ActionResult>(3, refused));
    EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>(3, std::string(model::kNoResultsYet)));
    EXPECT_EQ(desktop_.Messages()[0].title, "Quenzo");
    EXPECT_TRUE(desktop_.DialogFilters().empty()) << "no dialog opens";
    EXPECT_TRUE(!printer.DocumentEnded()) << "nothing is printed";
    desktop_.ClearMessages();
  };
  expect_refused("before any run", printer_);

  // A run that fails leaves no results either.
  SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
  session_.weight_grid.SetCurrent({1, model::kWeightMarkColumn});
  // One key press marks the whole selection, rows 1 to 3, and with those marks the run stops.
  session_.weight_grid.SetSelectionEnd({3, model::kWeightMarkColumn});
  analysis::PressMarkKey(session_.weight_grid, 'I');
  EXPECT_EQ(ClickComputeK(session_, desktop_).ending, Ending::kStopped);
  desktop_.ClearMessages();
  expect_refused("after a failed run", printer_);

  // Filling the session again gives a project that computes, so this run completes and the plot
  // prints.
  testing::FillCompleteRun(session_, desktop_);
  Run();
  EXPECT_EQ(ClickPrtPlot(session_, desktop_), ActionResult{});
  EXPECT_TRUE(printer_.DocumentEnded());
  toolkit::RecordingPrinter unused{11520, 15120};
  desktop_.SetPrinter(&unused);
  EXPECT_EQ(ClickNew(session_, desktop_).ending, Ending::kCompleted);
  desktop_.ClearMessages();
  expect_refused("after New", unused);
}

TEST_F(ProjectResultsTest, AChangeOfTheReadingsOrMarksMakesTheKStaleUntilTheNextRun) {
  struct Case {
    const char* name;
    std::function<void(model::Session&, toolkit::HeadlessDesktop&)> change;
  };
  // Each change goes in through a grid, without handing the session to the action, so the session
  // has to notice by itself that its K no longer fits the data.
  const std::vector<Case> cases = {
      {"a reading pasted", [](model::Session& session, toolkit::HeadlessDesktop& desktop) {
         // The tab parts two cells: 2 lands in row 4, column 1, and 9.5 in the column beside it.
         desktop.SetClipboardText("2\t9.5\n");
         session.record.readings.SetCurrent({4, 1});
         PasteIntoGrid(session.record.readings, desktop);
       }},
      {"a reading cleared", [](model::Session& session, toolkit::HeadlessDesktop&) {
         session.record.readings.SetCurrent({3, 1});
         session.record.readings.SetSelectionEnd({3, 2});
         ClearSelection(session.record.readings);
       }},
      {"a mark key", [](model::Session& session, toolkit::HeadlessDesktop&) {
         session.weight_grid.SetCurrent({2, model::kWeightMarkColumn});
         analysis::PressMarkKey(session.weight_grid, 'I');
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    testing::FillCompleteRun(session_, desktop_);
    Run();
    // Leaving the panel and entering it again changes nothing the K rests on.
    SelectTab(session_, desktop_, model::Panel::kRecoveryData);
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    EXPECT_EQ(session_.Results(), ResultsState::kCurrent);

    // Kept from before the change, to show that going stale does not touch the label.
    const std::string k = session_.computed_k_label;
    test.change(session_, desktop_);
    EXPECT_EQ(session_.Results(), ResultsState::kStale);
    EXPECT_EQ(session_.computed_k_label, k) << "the K stays, shown greyed";
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    EXPECT_EQ(session_.Results(), ResultsState::kStale) << "entering the panel is no new run";
    // The outputs still have their results to show.
    EXPECT_EQ(ClickPrtPlot(session_, desktop_), ActionResult{});
    // With the change still in place, a new run brings the results up to date.
    ClickComputeK(session_, desktop_);
    EXPECT_EQ(session_.Results(), ResultsState::kCurrent);
    desktop_.ClearMessages();
  }
}

}  // namespace
}  // namespace quenzo::actions
