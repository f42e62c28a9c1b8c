/*
 * Copies, cuts and pastes blocks between a small readings grid and the clipboard of a headless
 * desktop, then checks the cells, the boxes and the change events. ClipboardGrid bundles grid,
 * desktop and event recorder; the fixture inherits it, and the table tests make a fresh one for
 * each case so that no paste affects the next. A test selects a block, runs the action and reads
 * the grid back through Rows(). A row of clipboard text counts only once a CR, an LF or a CR LF
 * ends it, which decides many of the expected results.
 */
#include "actions/grid_clipboard.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/event_recorder.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using toolkit::CellPosition;

constexpr std::string_view kBlockMessage =
    "Block selected for paste is not compatible with block to be pasted. Try selecting a single "
    "cell or a block size with rows and columns that are integer multiples of the rows and "
    "columns to be pasted.";
constexpr std::string_view kColumnMessage =
    "A column to be pasted exceeds the number of columns in the grid.";

// A readings grid of five rows, its texts written "time,level" a row.
struct ClipboardGrid {
  // The six rows include the heading and the three columns include the row numbers, so the data
  // cells are rows 1 to 5 and columns 1 to 2.
  ClipboardGrid() : grid_(6, 3, 1, 1, toolkit::RowNumbers::kFirstColumn) {
    const std::vector<std::string> rows = {"1,a", "2,b", "3,c", "4,d", "5,e"};
    for (int row = 1; row <= 5; ++row) {
      // The split relies on a one-character time with the comma right after it.
      grid_.SetCell(row, 1, rows[row - 1].substr(0, 1));
      grid_.SetCell(row, 2, rows[row - 1].substr(2));
    }
    // The listener is set after the cells are filled, so the recorder holds just the changes a
    // test makes.
    grid_.SetListener(events_);
  }

  // The end may lie above or to the left of the current cell; the actions must work out the
  // block's corners themselves.
  void Select(CellPosition current, CellPosition end) {
    grid_.SetCurrent(current);
    grid_.SetSelectionEnd(end);
  }
  // The rows below the heading, "number time level" each.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int row = 1; row < grid_.Rows(); ++row) {
      rows.push_back(grid_.CellText(row, 0) + " " + grid_.CellText(row, 1) + " " +
                     grid_.CellText(row, 2));
    }
    return rows;
  }
  ActionResult PasteText(std::string text) {
    // The text goes to this object's own desktop, so a fresh ClipboardGrid never sees the
    // clipboard of another.
    desktop_.SetClipboardText(text);
    return PasteIntoGrid(grid_, desktop_);
  }

  toolkit::TextGrid grid_;
  toolkit::HeadlessDesktop desktop_;
  testing::EventRecorder events_;
};

class GridClipboard : public ::testing::Test, public ClipboardGrid {};

TEST_F(GridClipboard, CopyWritesTabsBetweenCellsAndALineFeedAfterEveryRow) {
  desktop_.SetClipboardText("old");
  Select({3, 2}, {2, 1});  // extended upwards and to the left
  CopySelection(grid_, desktop_);
  EXPECT_EQ(desktop_.ClipboardText(), "2\tb\n3\tc\n");
  // Rows() starts at grid row 1, so index 1 is row 2; it is read to show that copying leaves the
  // cells as they were.
  EXPECT_EQ(Rows()[1], "2 2 b");
}

TEST_F(GridClipboard, CutAndClearEmptyTheBlockInOneChangeAndMoveToItsCorner) {
  Select({4, 2}, {2, 1});
  CutSelection(grid_, desktop_);
  EXPECT_EQ(desktop_.ClipboardText(), "2\tb\n3\tc\n4\td\n");
  // The numbers stay because column 0 is not part of the cut: an emptied row reads as its number
  // and two separators.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 1 a", "2  ", "3  ", "4  ", "5 5 e"}));
  EXPECT_EQ(grid_.Current(), (CellPosition{2, 1}));
  EXPECT_EQ(grid_.SelectionEnd(), (CellPosition{2, 1}));
  EXPECT_EQ(events_.ChangesOf(grid_), (std::vector<std::string>{"cells 2,1 4,2"}));
}

TEST_F(GridClipboard, PasteRepeatsTheBlockToFillAMultipleOfItsSize) {
  struct Case {
    const char* name;
    std::string text;
    CellPosition current, end;
    std::vector<std::string> rows;
  };
  // A selection of one cell is just the corner of the paste, while a larger one must be a whole
  // multiple of the text's block. Four rows by two columns take a two-by-two text 4 / 2 = 2 times
  // down and once across. The first text row sets the column count, so in "x\rz\tw\r" the w is
  // dropped, and in "x\ty\rz\r" the missing cell leaves c in place. Four rows pasted at row 3 need
  // rows 3 to 6, so a grid of five grows by one.
  const std::vector<Case> cases = {
      {"one cell takes the whole block at its corner", "x\ty\rz\tw\r", {2, 1}, {2, 1},
       {"1 1 a", "2 x y", "3 z w", "4 4 d", "5 5 e"}},
      {"four rows by two take a two-row block twice", "x\ty\rz\tw\r", {1, 1}, {4, 2},
       {"1 x y", "2 z w", "3 x y", "4 z w", "5 5 e"}},
      {"two rows take one cell twice", "q\r", {3, 2}, {2, 2},
       {"1 1 a", "2 2 q", "3 3 q", "4 4 d", "5 5 e"}},
      {"spreadsheet rows end in CR LF", "x\ty\r\nz\tw\r\n", {2, 1}, {2, 1},
       {"1 1 a", "2 x y", "3 z w", "4 4 d", "5 5 e"}},
      {"editor and terminal rows end in LF", "x\ty\nz\tw\n", {2, 1}, {2, 1},
       {"1 1 a", "2 x y", "3 z w", "4 4 d", "5 5 e"}},
      {"CR LF, LF and a lone CR in one text are three row ends", "x\r\ny\nz\r", {1, 2}, {1, 2},
       {"1 1 x", "2 2 y", "3 3 z", "4 4 d", "5 5 e"}},
      {"an LF after a blank cell still ends its row", "x\t\nz\tw\n", {2, 1}, {2, 1},
       {"1 1 a", "2 x ", "3 z w", "4 4 d", "5 5 e"}},
      {"CR LF then a lone CR leave an empty row between", "x\r\n\rz\n", {1, 2},
       {1, 2}, {"1 1 x", "2 2 ", "3 3 z", "4 4 d", "5 5 e"}},
      {"a short row leaves the rest of the block alone", "x\ty\rz\r", {2, 1}, {2, 1},
       {"1 1 a", "2 x y", "3 z c", "4 4 d", "5 5 e"}},
      {"cells past the first row's count are dropped", "x\rz\tw\r", {2, 1}, {2, 1},
       {"1 1 a", "2 x b", "3 z c", "4 4 d", "5 5 e"}},
      {"text after the last row end is not pasted", "x\rz", {1, 2}, {1, 2},
       {"1 1 x", "2 2 b", "3 3 c", "4 4 d", "5 5 e"}},
      {"nor after the last LF", "x\nz", {1, 2}, {1, 2},
       {"1 1 x", "2 2 b", "3 3 c", "4 4 d", "5 5 e"}},
      {"blanks around the text are trimmed, inside kept", "  x \r  ", {1, 1}, {1, 1},
       {"1 x  a", "2 2 b", "3 3 c", "4 4 d", "5 5 e"}},
      {"four rows from the third row from the end grow the grid by one", "p\rq\rr\rs\r",
       {3, 1}, {3, 1},
       {"1 1 a", "2 2 b", "3 p c", "4 q d", "5 r e", "6 s "}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ClipboardGrid fresh;
    fresh.Select(test.current, test.end);
    EXPECT_EQ(fresh.PasteText(test.text), ActionResult{});
    EXPECT_EQ(fresh.Rows(), test.rows);
    EXPECT_TRUE(fresh.desktop_.Messages().empty());
    // The current cell ends at the top left corner of the selection, whichever way it was
    // extended, hence the smaller row and the smaller column.
    EXPECT_EQ(fresh.grid_.Current(), (CellPosition{std::min(test.current.row, test.end.row),
                                                   std::min(test.current.column,
                                                            test.end.column)}));
  }
}

TEST_F(GridClipboard, PasteIsOneGrowthAndOneBlockOfCells) {
  Select({4, 1}, {4, 1});
  PasteText("p\tq\rr\ts\rt\tu\r");
  // Three rows at row 4 reach row 6 of a grid that ends at 5. The row is inserted before the cells
  // are written, so a listener knows of row 6 before it hears of its texts.
  EXPECT_EQ(events_.ChangesOf(grid_), (std::vector<std::string>{"inserted 6 1", "cells 4,1 6,2"}));
}

TEST_F(GridClipboard, APasteThatDoesNotFitIsRefusedAndChangesNothing) {
  struct Case {
    std::string text;
    CellPosition current, end;
    std::string_view message;
  };
  // The column limit is told ahead of the block size: in the second case one column is no multiple
  // of two either, but two columns starting at column 2 would need a column 3, and that message
  // wins. In the last case a million tabs make a row of 1,000,001 cells.
  const std::vector<Case> cases = {
      {"x\ty\rz\tw\r", {1, 1}, {3, 2}, kBlockMessage},  // three rows for a block of two
      {"x\ty\r", {1, 2}, {2, 2}, kColumnMessage},        // repeated down the last column
      {"x\ty\r", {1, 2}, {1, 2}, kColumnMessage},        // two columns into the last column
      {"x\ry\r", {1, 1}, {5, 1}, kBlockMessage},         // five rows for a block of two
      {std::string(1000000, '\t') + "\r", {2, 1}, {2, 1}, kColumnMessage},
  };
  for (const Case& test : cases) {
    ClipboardGrid fresh;
    fresh.Select(test.current, test.end);
    const std::vector<std::string> before = fresh.Rows();
    const ActionResult result = fresh.PasteText(test.text);
    EXPECT_EQ(result, (ActionResult{Ending::kStopped, model::kError, std::string(test.message)}));
    EXPECT_EQ(fresh.Rows(), before);
    ASSERT_EQ(fresh.desktop_.Messages().size(), 1u);
    EXPECT_EQ(fresh.desktop_.Messages()[0].text, test.message);
    EXPECT_EQ(fresh.desktop_.Messages()[0].title, "Quenzo");
    // No event means that the refusal comes before any row is added or any cell is written.
    EXPECT_TRUE(fresh.events_.ChangesOf(fresh.grid_).empty());
  }
}

TEST_F(GridClipboard, TextWithNoRowEndPastesNothingAndSaysNothing) {
  const std::vector<std::string> before = Rows();
  // None of these texts holds a CR or an LF, so they contain no finished row, not even the lone
  // "5". The explicit length of the last one keeps its zero byte from ending the string early.
  for (const std::string& text : std::vector<std::string>{"", "   ", "5", "x\ty", std::string(1 << 20, 'x'),
                           std::string("\x01\xff\x00\x7f", 4)}) {
    // The result is the same as after a paste that worked, so a caller cannot tell from it that
    // nothing was pasted.
    EXPECT_EQ(PasteText(text), ActionResult{});
  }
  EXPECT_EQ(Rows(), before);
  EXPECT_TRUE(desktop_.Messages().empty());
}

// Whatever bytes another program put on the clipboard are texts like any
// other: they paste as they are, and the cells the block does not reach keep
// theirs.
TEST_F(GridClipboard, BinaryTextAndOneHugeLinePasteAsTheyAre) {
  Select({1, 1}, {1, 1});
  // The length is passed because the text holds a zero byte, at which a plain C string would end.
  // The first row has two cells and the second has one, so the level in row 2 keeps its b.
  EXPECT_EQ(PasteText(std::string("a\0b\tc\xff\r\x01\x02\r\x7f", 12)), ActionResult{});
  EXPECT_EQ(grid_.Cell(1, 1), std::string_view("a\0b", 3));
  EXPECT_EQ(grid_.Cell(1, 2), "c\xff");
  EXPECT_EQ(grid_.Cell(2, 1), "\x01\x02");
  EXPECT_EQ(grid_.Cell(2, 2), "b") << "a row with fewer cells leaves the rest";
  EXPECT_EQ(grid_.Cell(3, 1), "3") << "text after the last carriage return is no row";

  // Twenty million characters go into a single cell; the row below is read afterwards to show that
  // the text did not spill over.
  const std::string line(20'000'000, '7');
  Select({4, 2}, {4, 2});
  EXPECT_EQ(PasteText(line + "\r"), ActionResult{});
  EXPECT_EQ(grid_.Cell(4, 2), line);
  EXPECT_EQ(Rows()[4], "5 5 e");
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(GridClipboard, CopyThenPasteElsewhereGivesBackTheSameTexts) {
  grid_.SetCell(1, 1, "0.5");
  grid_.SetCell(1, 2, "7.92");
  Select({1, 1}, {2, 2});
  CopySelection(grid_, desktop_);
  // The text is kept here because the second copy overwrites the clipboard.
  const std::string copied = desktop_.ClipboardText();
  // Two rows pasted at row 4 fill rows 4 and 5 exactly, so the grid does not grow and the second
  // selection covers just what was pasted.
  Select({4, 1}, {4, 1});
  PasteIntoGrid(grid_, desktop_);
  Select({4, 1}, {5, 2});
  CopySelection(grid_, desktop_);
  EXPECT_EQ(desktop_.ClipboardText(), copied);
  EXPECT_EQ(copied, "0.5\t7.92\n2\tb\n");
}

}  // namespace
}  // namespace quenzo::actions
