/*
 * Inserts and deletes rows of a readings grid, and checks the row count, the texts that moved, the
 * current cell, the boxes and the change events. Make() must come first, since the grid starts
 * with its heading alone; Select() then sets the rows to act on. Each filled text carries the
 * number of the row it was written to, so after a shift a row such as "5 t8 l8" tells both where
 * it is now and where it came from.
 */
#include "actions/grid_rows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/project_record.h"
#include "support/event_recorder.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using toolkit::Answer;
using toolkit::CellPosition;

constexpr std::string_view kDataQuestion =
    "The rows contain data. Are you sure you want to delete the selected rows (data in deleted "
    "rows is lost)?";

// A readings grid of `rows` rows below the heading; row r holds the time
// "t<r>" and the level "l<r>" up to `filled`.
struct RowsGrid {
  void Make(int rows, int filled) {
    // The heading counts as a row, so Rows() is one more than the number of data rows throughout
    // these tests.
    grid_.SetRows(rows + 1);
    for (int row = 1; row <= filled; ++row) {
      grid_.SetCell(row, 1, "t" + std::to_string(row));
      grid_.SetCell(row, 2, "l" + std::to_string(row));
    }
    // Filling the grid is not recorded, because the listener is set last.
    grid_.SetListener(events_);
  }
  void Select(int current_row, int end_row) {
    grid_.SetCurrent({current_row, 1});
    grid_.SetSelectionEnd({end_row, 2});
  }
  std::string Row(int row) const {
    return grid_.CellText(row, 0) + " " + grid_.CellText(row, 1) + " " + grid_.CellText(row, 2);
  }

  toolkit::TextGrid grid_{1, 3, 1, 1, toolkit::RowNumbers::kFirstColumn};
  toolkit::HeadlessDesktop desktop_;
  testing::EventRecorder events_;
};

class GridRows : public ::testing::Test, public RowsGrid {};

// Counts are rounded to the nearest whole number and halves to the even one, so 2.5 gives 2 and
// 3.5 gives 4. Blanks around the number are accepted. A count that comes to zero or less inserts
// nothing, yet the action still completes.
TEST_F(GridRows, InsertRoundsTheCountAndInsertsBeforeOrAfterTheMovingEnd) {
  struct Case {
    const char* text;
    InsertPlace place;
    int inserted;
    int first_new_row;
  };
  // The selection runs from row 5 up to row 3: row 3 is its moving end.
  const std::vector<Case> cases = {
      {"2", InsertPlace::kBeforeCurrentRow, 2, 3},
      {" 2 ", InsertPlace::kAfterCurrentRow, 2, 4},
      {"2.5", InsertPlace::kBeforeCurrentRow, 2, 3},
      {"3.5", InsertPlace::kBeforeCurrentRow, 4, 3},
      {"1e1", InsertPlace::kBeforeCurrentRow, 10, 3},
      {"0.4", InsertPlace::kBeforeCurrentRow, 0, 0},
      {"-3", InsertPlace::kBeforeCurrentRow, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    RowsGrid fresh;
    fresh.Make(10, 10);
    fresh.Select(5, 3);
    EXPECT_EQ(InsertRowsOk(fresh.grid_, fresh.desktop_, test.text, test.place), ActionResult{});
    EXPECT_EQ(fresh.grid_.Rows(), 11 + test.inserted);
    if (test.inserted == 0) {
      EXPECT_TRUE(fresh.events_.ChangesOf(fresh.grid_).empty());
      continue;
    }
    // With two rows inserted before row 3, row 3 is empty and old row 3 is now row 5, reading "5
    // t3 l3". Inserted after it, the first new row is 4 and old row 4 becomes row 6.
    const int first = test.first_new_row;
    EXPECT_EQ(fresh.events_.ChangesOf(fresh.grid_),
              (std::vector<std::string>{"inserted " + std::to_string(first) + " " +
                                        std::to_string(test.inserted)}));
    EXPECT_EQ(fresh.Row(first), std::to_string(first) + "  ");
    EXPECT_EQ(fresh.Row(first + test.inserted),
              std::to_string(first + test.inserted) + " t" + std::to_string(first) + " l" +
                  std::to_string(first));
    EXPECT_EQ(fresh.grid_.Current(), (CellPosition{first, 1}));
  }
}

TEST_F(GridRows, InsertOfACountThatIsNoNumberOrTooLargeKeepsTheBoxOpen) {
  Make(10, 10);
  Select(2, 2);
  const ActionResult not_numeric = InsertRowsOk(grid_, desktop_, "two", InsertPlace::kBeforeCurrentRow);
  EXPECT_EQ(not_numeric.ending, Ending::kStopped);
  // 32767.5 rounds to the even 32768, and the insert is refused as an overflow instead of a text
  // that is no number.
  const ActionResult too_large = InsertRowsOk(grid_, desktop_, "32767.5", InsertPlace::kBeforeCurrentRow);
  EXPECT_EQ(too_large.ending, Ending::kStopped);
  ASSERT_EQ(desktop_.Messages().size(), 2u);
  EXPECT_EQ(desktop_.Messages()[0].text,
            "Value entered for the number of rows cannot be evaluated as a number. Please re-enter.");
  EXPECT_EQ(desktop_.Messages()[1].text, "6 Overflow");
  EXPECT_EQ(grid_.Rows(), 11);
}

TEST_F(GridRows, DeleteOfRowsWithDataAsksAndNoKeepsThem) {
  Make(60, 60);
  Select(7, 5);  // extended upwards
  // The answer has to be scripted before the call, since DeleteRows asks and acts within it.
  desktop_.ScriptAnswer(Answer::kNo);
  EXPECT_EQ(DeleteRows(grid_, desktop_).ending, Ending::kCancelled);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, kDataQuestion);
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kYesNo);
  EXPECT_EQ(grid_.Rows(), 61);
  // Even a refused delete moves the current cell to the top row of the selection, which is why the
  // rows are selected again below.
  EXPECT_EQ(grid_.Current(), (CellPosition{5, 1}));

  desktop_.ScriptAnswer(Answer::kYes);
  Select(7, 5);
  EXPECT_EQ(DeleteRows(grid_, desktop_), ActionResult{});
  EXPECT_EQ(grid_.Rows(), 58);
  EXPECT_EQ(Row(5), "5 t8 l8");
  // One removal in the whole test shows that the refused delete touched nothing. With 57 rows
  // left, no rows are added to reach fifty.
  EXPECT_EQ(events_.ChangesOf(grid_), (std::vector<std::string>{"removed 5 3"}));
}

TEST_F(GridRows, DeleteOverEmptyRowsAsksNothing) {
  Make(60, 10);
  // Rows 1 to 10 do hold data, but the question depends on the selected rows alone.
  Select(20, 30);
  EXPECT_EQ(DeleteRows(grid_, desktop_), ActionResult{});
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(grid_.Rows(), 51);  // 60 − 11 = 49 rows, topped up to 50
  EXPECT_EQ(Row(10), "10 t10 l10");
}

TEST_F(GridRows, DeleteNeverLeavesFewerThanFiftyRows) {
  Make(50, 50);
  // No answer is scripted although these rows hold data; the delete goes through, so the headless
  // desktop's own answer counts as a yes. Removing three of fifty leaves 47 rows, and three empty
  // ones are added at the end as rows 48 to 50.
  Select(3, 5);
  EXPECT_EQ(DeleteRows(grid_, desktop_), ActionResult{});
  ASSERT_EQ(grid_.Rows(), 51);
  EXPECT_EQ(Row(3), "3 t6 l6");
  EXPECT_EQ(Row(47), "47 t50 l50");
  for (int row = 48; row <= 50; ++row) EXPECT_EQ(Row(row), std::to_string(row) + "  ");
  EXPECT_EQ(grid_.Current(), (CellPosition{3, 1}));

  // Deleting the whole grid is the extreme case: fifty new empty rows take its place.
  Select(1, 50);
  EXPECT_EQ(DeleteRows(grid_, desktop_), ActionResult{});
  EXPECT_EQ(grid_.Rows(), 51);
  EXPECT_EQ(Row(1), "1  ");
}

TEST_F(GridRows, DeleteOfTheLastRowsMakesTheNewLastRowCurrent) {
  Make(60, 60);
  Select(58, 60);
  EXPECT_EQ(DeleteRows(grid_, desktop_), ActionResult{});
  EXPECT_EQ(grid_.Rows(), 58);
  // The selection began at row 58, which no longer exists once 60 − 3 = 57 rows are left, so the
  // current cell falls back to the last row.
  EXPECT_EQ(grid_.Current(), (CellPosition{57, 1}));
}

}  // namespace
}  // namespace quenzo::actions
