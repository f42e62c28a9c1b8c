/*
 * Drives ClickSortByTime on a small readings grid and checks the row order, the grid's length, the
 * current cell and the change events. The click asks for confirmation, then checks the readings,
 * and only then rewrites the rows, so a refusal or a faulty value leaves the order alone.
 * SortSession holds the session, desktop and recorder; Fill has to run before the click and
 * attaches the recorder last.
 */
#include "actions/sort_by_time.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/list_entries.h"
#include "support/event_recorder.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using model::ChoiceKey;
using model::TextKey;
using toolkit::Answer;

// Kept apart from the gtest fixture so that the table test can build a fresh one for each case.
struct SortSession {
  SortSession() {
    session_.record.Choice(ChoiceKey::HEADMEASMETHOD) =
        model::ListIndex(model::MeasurementMethod::kDepth);
    // The check stops on a missing pre-slug value, so the other tests need one in place.
    session_.record.Text(TextKey::PRESLUG) = "10";
  }
  // Readings from row 1 on, "time level" each; "" leaves a row empty.
  void Fill(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Row 0 is the heading, so n readings need n + 1 rows: 4 readings give the minimum of 51, 60
    // readings give 61.
    grid().SetRows(std::max<int>(51, static_cast<int>(rows.size()) + 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      grid().SetCell(static_cast<int>(i) + 1, 1, rows[i].first);
      grid().SetCell(static_cast<int>(i) + 1, 2, rows[i].second);
    }
    // Any cell other than 1,1 will do: a finished sort moves the current cell there, a stopped one
    // must leave it at 5,2.
    grid().SetCurrent({5, 2});
    // Attached after the cells are set, so the recorder sees the changes made by the click and not
    // those of the filling.
    grid().SetListener(events_);
  }
  // Number, time and level joined by single blanks; an empty row 4 therefore reads as "4" and two
  // blanks.
  std::string Row(int row) {
    return grid().CellText(row, 0) + " " + grid().CellText(row, 1) + " " + grid().CellText(row, 2);
  }
  toolkit::TextGrid& grid() { return session_.record.readings; }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  testing::EventRecorder events_;
};

class SortByTime : public ::testing::Test, public SortSession {};

TEST_F(SortByTime, EqualTimesKeepTheirOrderAndGapsCloseUp) {
  // The blanks in row 3 are deliberate: trimming " 2" and "2 " causes the two one-cell events
  // expected below. Rows 3 and 4 tie at time 2, so levels 2 and 3 must come out in that order.
  Fill({{"10", "1"}, {"", ""}, {" 2", "2 "}, {"2", "3"}});
  EXPECT_EQ(ClickSortByTime(session_, desktop_), ActionResult{});
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "Sort the Recovery Data by time?");
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kOkCancel);
  EXPECT_EQ(desktop_.Messages()[0].title, "Confirm Sort");
  EXPECT_EQ(Row(1), "1 2 2");
  EXPECT_EQ(Row(2), "2 2 3");
  EXPECT_EQ(Row(3), "3 10 1");
  EXPECT_EQ(Row(4), "4  ");
  EXPECT_EQ(grid().Rows(), 51);
  EXPECT_EQ(grid().Current(), (toolkit::CellPosition{1, 1}));
  // The check writes the trimmed texts back; the sorted rows are one change.
  EXPECT_EQ(events_.ChangesOf(grid()),
            (std::vector<std::string>{"cells 3,1 3,1", "cells 3,2 3,2", "cells 1,0 50,2"}));
}

TEST_F(SortByTime, SixtyReadingsGetTwentyFiveEmptyRowsAfterThem) {
  std::vector<std::pair<std::string, std::string>> rows;
  // Times run down from 60 to 1, so each reading has to change its row.
  for (int i = 60; i >= 1; --i) rows.push_back({std::to_string(i), "5"});
  Fill(rows);
  EXPECT_EQ(ClickSortByTime(session_, desktop_), ActionResult{});
  // One heading, 60 readings and 25 empty rows make 86; the last row is number 85.
  EXPECT_EQ(grid().Rows(), 86);
  EXPECT_EQ(Row(1), "1 1 5");
  EXPECT_EQ(Row(60), "60 60 5");
  EXPECT_EQ(Row(85), "85  ");
  // The new order and the new length are one change.
  EXPECT_EQ(events_.ChangesOf(grid()), (std::vector<std::string>{"reset"}));
}

TEST_F(SortByTime, CancelOrAFaultyReadingLeavesTheOrder) {
  struct Case {
    const char* name;
    std::string time;
    std::string preslug;
    Answer answer;
    ActionResult result;
    std::string message;  // after the question, if any
  };
  // The cancelled case also has the time "abc". It gets no error box, which shows that the
  // question comes before the check.
  const std::vector<Case> cases = {
      {"cancelled", "abc", "10", Answer::kCancel, {Ending::kCancelled}, ""},
      {"time abc",
       "abc",
       "10",
       Answer::kOk,
       {Ending::kStopped, model::kError, ""},
       "Time value in row 2 cannot be evaluated as a number. Please re-enter."},
      {"no pre-slug",
       "3",
       "",
       Answer::kOk,
       {Ending::kStopped, model::kError, ""},
       "Please enter the Pre-Slug Test Condition."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SortSession fresh;
    fresh.session_.record.Text(TextKey::PRESLUG) = test.preslug;
    // Times 9 and 1 stand in descending order, so a sort that went ahead would change rows 1 and
    // 3.
    fresh.Fill({{"9", "1"}, {test.time, "2"}, {"1", "3"}});
    fresh.desktop_.ScriptAnswer(test.answer);
    ActionResult expected = test.result;
    expected.message = test.message;
    EXPECT_EQ(ClickSortByTime(fresh.session_, fresh.desktop_), expected);
    // The question alone, or the question followed by the error box.
    EXPECT_EQ(fresh.desktop_.Messages().size(), test.message.empty() ? 1u : 2u);
    if (!test.message.empty()) {
      EXPECT_EQ(fresh.desktop_.Messages()[1].text, test.message);
    }
    EXPECT_EQ(fresh.Row(1), "1 9 1");
    EXPECT_EQ(fresh.Row(3), "3 1 3");
    EXPECT_EQ(fresh.grid().Current(), (toolkit::CellPosition{5, 2}));
  }
}

TEST_F(SortByTime, NoReadingsSortsNothing) {
  Fill({});
  EXPECT_EQ(ClickSortByTime(session_, desktop_), ActionResult{});
  // The question is asked even when there is nothing to sort.
  EXPECT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_TRUE(events_.ChangesOf(grid()).empty());
}

}  // namespace
}  // namespace quenzo::actions
