#include "actions/grid_typing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/event_recorder.h"

namespace quenzo::actions {
namespace {

using toolkit::CellPosition;

class GridTyping : public ::testing::Test {
 protected:
  GridTyping() {
    grid_.SetCell(1, 1, "12.5");
    grid_.SetCell(1, 2, "7");
    grid_.SetListener(events_);
  }
  // Keys as the grid receives them; each string one key.
  void Press(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) KeyPressInGrid(grid_, buffer_, key);
  }
  // The window's answer to a move of the current cell.
  void Enter(CellPosition cell) {
    grid_.SetCurrent(cell);
    buffer_.clear();
  }

  toolkit::TextGrid grid_{4, 3, 1, 1, toolkit::RowNumbers::kFirstColumn};
  EditBuffer buffer_;
  testing::EventRecorder events_;
};

TEST_F(GridTyping, TheFirstKeyReplacesTheTextAndBackspaceTakesBackWhatWasTyped) {
  Enter({1, 1});
  Press({"\b", "\x1b"});  // nothing typed yet: both leave the text
  EXPECT_EQ(grid_.Cell(1, 1), "12.5");
  Press({"3", "0"});
  EXPECT_EQ(grid_.Cell(1, 1), "30");
  Press({"\b"});
  EXPECT_EQ(grid_.Cell(1, 1), "3");
  Press({"\x1b", "\x03", "\x16", "\x18"});
  EXPECT_EQ(grid_.Cell(1, 1), "3");
  Press({"\b", "\b"});
  EXPECT_EQ(grid_.Cell(1, 1), "");
  Press({"é", "x", "\b"});  // any character, taken back whole
  EXPECT_EQ(grid_.Cell(1, 1), "é");
}

TEST_F(GridTyping, AKeyIsOneCellChange) {
  Enter({2, 2});
  Press({"a"});
  EXPECT_EQ(events_.ChangesOf(grid_), (std::vector<std::string>{"cells 2,2 2,2"}));
}

TEST_F(GridTyping, TabAndEnterMoveOnAndAppendARowAfterTheLast) {
  Enter({2, 1});
  Press({"5", "\t"});
  EXPECT_EQ(grid_.Current(), (CellPosition{2, 2}));
  Press({"6"});  // a new cell: the buffer started again
  EXPECT_EQ(grid_.Cell(2, 2), "6");
  Press({"\r"});
  EXPECT_EQ(grid_.Current(), (CellPosition{3, 1}));
  Press({"\t", "\r"});  // from the last column of the last row
  EXPECT_EQ(grid_.Rows(), 5);
  EXPECT_EQ(grid_.Current(), (CellPosition{4, 1}));
  EXPECT_EQ(grid_.CellText(4, 0), "4");
  EXPECT_EQ(grid_.Cell(2, 1), "5");
  EXPECT_EQ(events_.ChangesOf(grid_),
            (std::vector<std::string>{"cells 2,1 2,1", "cells 2,2 2,2", "inserted 4 1"}));
}

TEST_F(GridTyping, ShiftTabMovesBackACellAndStopsAtTheFirst) {
  struct Case {
    CellPosition from;
    CellPosition to;
  };
  const Case cases[] = {
      {{2, 2}, {2, 1}},  // left in the row
      {{3, 1}, {2, 2}},  // from the first column to the last of the row above
      {{1, 1}, {1, 1}},  // nowhere before the first data cell
  };
  for (const Case& test : cases) {
    Enter(test.from);
    Press({"9"});
    MoveBackInGrid(grid_, buffer_);
    EXPECT_EQ(grid_.Current(), test.to) << test.from.row << "," << test.from.column;
    EXPECT_EQ(grid_.Cell(test.from.row, test.from.column), "9") << "the cell left keeps its text";
    if (test.to != test.from) {
      Press({"4"});
      EXPECT_EQ(grid_.Cell(test.to.row, test.to.column), "4") << "typing starts afresh";
    }
  }
  EXPECT_EQ(grid_.Rows(), 4) << "moving back appends nothing";
}

TEST_F(GridTyping, KeysOutsideTheDataCellsDoNothing) {
  toolkit::TextGrid headings{4, 3, 1, 1};
  headings.SetCell(0, 1, "Time");
  headings.SetCurrent({0, 1});
  KeyPressInGrid(headings, buffer_, "x");
  KeyPressInGrid(headings, buffer_, "\t");
  MoveBackInGrid(headings, buffer_);
  EXPECT_EQ(headings.Cell(0, 1), "Time");
  EXPECT_EQ(headings.Current(), (CellPosition{0, 1}));
}

}  // namespace
}  // namespace quenzo::actions
