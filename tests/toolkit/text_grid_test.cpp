/*
 * Edits a TextGrid in the ways it offers and compares cells, row numbers, current cell and change
 * events with what each edit should leave behind. Most tests start from Numbered, whose texts name
 * their original rows, so a moved or lost row shows at once. Row 0 is the heading and counts in
 * Rows(), while body rows start at 1. Several tests also try a refused edit and then read the grid
 * again to see that it is unchanged. GridWatcher records the events a grid sends, and the
 * parameterised test compares them with one list per operation. Two short tests at the end cover
 * the scripted desktop and the recording canvas.
 */
#include "toolkit/text_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/headless_desktop.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::toolkit {
namespace {

// Starts from the heading row alone and lets EmptyTo add the body, so Numbered(5) has 6 rows: an
// empty heading and rows 1 to 5 holding "t1" to "t5" in column 1. Column 0 shows the row numbers
// and column 2 stays empty.
TextGrid Numbered(int body_rows) {
  TextGrid grid(1, 3, 1, 1, RowNumbers::kFirstColumn);
  grid.EmptyTo(body_rows);
  for (int row = 1; row <= body_rows; ++row) grid.SetCell(row, 1, "t" + std::to_string(row));
  return grid;
}

// The grid as the rows of its texts below the heading, number column first.
std::vector<std::vector<std::string>> Body(const TextGrid& grid) {
  std::vector<std::vector<std::string>> rows;
  // Starting below the fixed rows makes index 0 of the result grid row 1.
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    std::vector<std::string>& cells = rows.emplace_back();
    for (int column = 0; column < grid.Columns(); ++column) cells.push_back(grid.CellText(row, column));
  }
  return rows;
}

TEST(TextGridTest, ChangingTheRowCountKeepsTheRemainingTexts) {
  TextGrid grid = Numbered(5);
  // SetRows counts the heading, so 4 leaves body rows 1 to 3, and 8 later gives body rows up to 7.
  grid.SetRows(4);
  EXPECT_EQ(grid.Cell(3, 1), "t3");
  grid.SetRows(8);
  EXPECT_EQ(grid.Cell(3, 1), "t3");
  EXPECT_EQ(grid.Cell(7, 1), "");
  grid.SetRows(0);
  EXPECT_EQ(grid.Rows(), 1) << "the heading row stays";
}

TEST(TextGridTest, InsertAndRemoveMoveTheRowsAndRenumbering) {
  TextGrid grid = Numbered(3);
  grid.SetCell(0, 1, "Time");
  // The new row takes index 2 and pushes t2 to row 3 and t3 to row 4. Column 0 counts by position,
  // so the last row reads "4" and not the number it had before.
  grid.InsertRows(2, 1);
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.Cell(2, 1), "");
  EXPECT_EQ(grid.Cell(3, 1), "t2");
  EXPECT_EQ(grid.Cell(4, 0), "4");
  EXPECT_EQ(grid.Cell(0, 1), "Time");
  // Takes out t1: the empty row moves up to 1 and t3 to 3, leaving four rows with the heading.
  grid.RemoveRows(1, 1);
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(3, 1), "t3");
  // Row 0 is the heading, which cannot be removed; the next call asks for rows 2 to 4 when the
  // last one is 3.
  EXPECT_THROW(grid.RemoveRows(0, 1), std::out_of_range);
  EXPECT_THROW(grid.RemoveRows(2, 3), std::out_of_range);
  EXPECT_EQ(grid.Rows(), 4) << "a refused removal removes nothing";
}

TEST(TextGridTest, EmptyToKeepsTheHeadingAndEmptiesTheBody) {
  TextGrid grid = Numbered(4);
  grid.SetCell(0, 2, "Y");
  // The count given here is of body rows, unlike that of SetRows: 2 makes three rows with the
  // heading.
  grid.EmptyTo(2);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(0, 2), "Y");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(2, 0), "2");
}

TEST(TextGridTest, TakeTableKeepsTheHeadingAndTakesTheRows) {
  TextGrid grid = Numbered(5);
  grid.SetCell(0, 1, "Time");
  grid.SetCurrent({5, 1});
  CellTexts table(3);
  // This first row stands where the heading is and is not taken over; the grid keeps its own
  // "Time". The two rows appended after it become body rows 1 and 2.
  table.AppendRow();
  table.Set(table.AppendRow(), 1, "a");
  const int last = table.AppendRow();
  table.Set(last, 2, "d");
  grid.TakeTable(std::move(table));
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(0, 1), "Time");
  EXPECT_EQ(Body(grid), (std::vector<std::vector<std::string>>{{"1", "a", ""}, {"2", "", "d"}}));
  // Row 5 went with the old body, so the current cell is drawn back to the last row.
  EXPECT_EQ(grid.Current().row, 2);
  // Two columns against the grid's three.
  EXPECT_THROW(grid.TakeTable(CellTexts(2, 4)), std::invalid_argument);
  EXPECT_EQ(grid.Cell(2, 2), "d") << "a table of another layout changes nothing";
}

TEST(TextGridTest, CurrentCellFollowsTheRowCount) {
  TextGrid grid = Numbered(10);
  grid.SetCurrent({9, 2});
  grid.SetSelectionEnd({10, 2});
  // Rows 9 and 10 both disappear, so both ends of the selection land on the new last row, 4, in
  // their old column.
  grid.SetRows(5);
  EXPECT_EQ(grid.Current(), (CellPosition{4, 2}));
  EXPECT_EQ(grid.SelectionEnd(), (CellPosition{4, 2}));
}

TEST(TextGridTest, RowNumbersAreNotTexts) {
  TextGrid grid = Numbered(3);
  EXPECT_THROW(grid.SetCell(2, 0, "x"), std::invalid_argument);
  EXPECT_EQ(grid.Cell(2, 0), "2");
  EXPECT_EQ(RowNumberText(1234567), "1234567");
  TextGrid plain(3, 2, 1, 1);
  plain.SetCell(2, 0, "x");
  EXPECT_EQ(plain.Cell(2, 0), "x") << "only a numbered grid numbers its first column";
}

TEST(TextGridTest, RearrangeMovesWholeRowsAndDropsTheOthers) {
  TextGrid grid = Numbered(3);
  grid.SetCell(3, 2, "c");
  // Each entry names the body row, counted from 0, that comes to that place: 2 puts t3 first, then
  // 0 brings t1 and 1 brings t2. The "c" travels with t3, while the row numbers stay in place.
  grid.Rearrange(std::vector<int>{2, 0, 1}, 3);
  EXPECT_EQ(Body(grid), (std::vector<std::vector<std::string>>{
                            {"1", "t3", "c"}, {"2", "t1", ""}, {"3", "t2", ""}}));
  // Refused are, in turn, a row named twice, an index past the three body rows, and two rows for a
  // body of only one.
  EXPECT_THROW(grid.Rearrange(std::vector<int>{0, 0, 1}, 3), std::invalid_argument);
  EXPECT_THROW(grid.Rearrange(std::vector<int>{0, 3}, 3), std::invalid_argument);
  EXPECT_THROW(grid.Rearrange(std::vector<int>{0, 1}, 1), std::out_of_range);
  EXPECT_EQ(Body(grid).size(), 3u) << "a refused order moves nothing";
  EXPECT_EQ(grid.Cell(1, 1), "t3") << "a refused order moves nothing";

  grid.SetCurrent({3, 2});
  // The body now reads t3, t1, t2, so index 1 picks t1. The body is given two rows and the order
  // fills one, which leaves the second empty.
  grid.Rearrange(std::vector<int>{1}, 2);
  EXPECT_EQ(Body(grid), (std::vector<std::vector<std::string>>{{"1", "t1", ""}, {"2", "", ""}}));
  EXPECT_EQ(grid.Current().row, 2) << "the current cell stays inside the grid";
  // The dropped rows' texts are left-over room that a later packing of the
  // texts reclaims without losing the kept ones.
  for (int round = 0; round < 200; ++round) grid.SetCell(2, 1, std::string(100 + round, 'x'));
  EXPECT_EQ(grid.Cell(1, 1), "t1");
  // The last round is 199, so the text is 100 + 199 characters long.
  EXPECT_EQ(grid.Cell(2, 1).size(), 299u);
}

TEST(TextGridTest, TheStartOfATextEndsBeforeACharacterThatWouldNotFit) {
  struct Case {
    std::string text;
    std::size_t max_bytes;
    std::string start;
  };
  // The limit counts bytes, not characters. In "aé" the é takes the second and third byte, so a
  // limit of 2 would split it and the start is "a" alone. A limit smaller than the first character
  // gives an empty start.
  const Case cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"a\xC3\xA9", 2, "a"},             // é needs two bytes
      {"\xC3\xA9", 2, "\xC3\xA9"},
      {"x\xE2\x82\xAC", 3, "x"},         // € needs three
      {"x\xF0\x9F\x98\x80y", 4, "x"},    // an emoji four
      {"\xE2\x82\xAC", 1, ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TextStart(test.text, test.max_bytes), test.start) << test.text << " " << test.max_bytes;
  }
  TextGrid grid(2, 2, 1, 0);
  grid.SetCell(1, 1, std::string(1'000'000, '7'));
  EXPECT_EQ(grid.CellTextStart(1, 1, 4096), std::string(4096, '7'));
  EXPECT_EQ(grid.CellTextStart(1, 0, 4096), "");
}

TEST(TextGridTest, SetCellsMayTakeTheGridsOwnTexts) {
  TextGrid grid = Numbered(2);
  grid.SetCell(1, 2, "a much longer text than the others");
  // Swapping through views of the grid itself: storing the first text must
  // not spoil the second.
  const std::string_view swapped[] = {grid.Cell(1, 2), grid.Cell(1, 1)};
  grid.SetCells({1, 1, 1, 2}, swapped);
  EXPECT_EQ(grid.Cell(1, 1), "a much longer text than the others");
  EXPECT_EQ(grid.Cell(1, 2), "t1");
  const std::string_view too_few[] = {"x"};
  // The block covers two rows of one column and so needs two texts.
  EXPECT_THROW(grid.SetCells({1, 1, 2, 1}, too_few), std::invalid_argument);
}

// Many edits of every length against plain strings: texts that move to the
// end of the buffer and the packing of the left-over text keep every cell.
TEST(TextGridTest, ManyEditsKeepEveryText) {
  constexpr int kRows = 300;
  TextGrid grid(kRows + 1, 3, 1, 1, RowNumbers::kFirstColumn);
  // Two text columns for each body row, stored row by row; the numbered column 0 holds no texts
  // and has no place here.
  std::vector<std::string> expected(kRows * 2);
  unsigned state = 12345;
  for (int edit = 0; edit < 20000; ++edit) {
    // The fixed seed repeats the same edits on every run, and unsigned arithmetic wraps on
    // overflow by definition.
    state = state * 1103515245u + 12345u;
    const int row = 1 + static_cast<int>((state >> 8) % kRows);
    const int column = 1 + static_cast<int>((state >> 4) % 2);
    // Lengths run from 0 to 39, so cells are emptied, shortened and lengthened; the letter changes
    // with each edit so that a leftover of an older text is noticed.
    const std::string text(static_cast<std::size_t>((state >> 16) % 40), static_cast<char>('a' + edit % 26));
    grid.SetCell(row, column, text);
    // Row 1, column 1 is index 0, and row 300, column 2 is index 599.
    expected[static_cast<std::size_t>((row - 1) * 2 + column - 1)] = text;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= 2; ++column) {
      ASSERT_EQ(grid.Cell(row, column), expected[static_cast<std::size_t>((row - 1) * 2 + column - 1)])
          << "row " << row << ", column " << column;
    }
  }
}

TEST(TextGridTest, TakenTextsAndCopiesKeepTheirTextsWhileTheGridChanges) {
  TextGrid grid = Numbered(3);
  // Both the shared texts and the copied grid are taken before the edits, so they must go on
  // showing t2 and four rows.
  const std::shared_ptr<const CellTexts> before = grid.Texts();
  const TextGrid copy = grid;
  grid.SetCell(2, 1, "changed");
  grid.RemoveRows(1, 1);
  EXPECT_EQ(before->Cell(2, 1), "t2");
  EXPECT_EQ(before->Rows(), 4);
  EXPECT_EQ(copy.Cell(2, 1), "t2");
  // Removing row 1 moved the edited row 2 up into its place.
  EXPECT_EQ(grid.Cell(1, 1), "changed");
}

// What a listener sees when it hears of a change: the grid as it stands
// after the change, whatever the operation.
class GridWatcher : public ChangeListener {
 public:
  void GridReset(const GridSource& grid) override { Heard(grid, "reset"); }
  void RowsInserted(const GridSource& grid, int first, int count) override {
    Heard(grid, "inserted " + std::to_string(first) + " " + std::to_string(count));
  }
  void RowsRemoved(const GridSource& grid, int first, int count) override {
    Heard(grid, "removed " + std::to_string(first) + " " + std::to_string(count));
  }
  void CellsChanged(const GridSource& grid, CellBlock block) override {
    Heard(grid, "cells " + std::to_string(block.first_row) + "-" + std::to_string(block.last_row));
  }
  void SelectionChanged(const GridSource& grid) override { Heard(grid, "selection"); }

  std::vector<std::string> events;

 private:
  // Reads the row count and cell (1, 1) during the notification itself, so an event sent before
  // the change would record the old state. The grid therefore needs a body row left after the
  // operation.
  void Heard(const GridSource& grid, std::string event) {
    events.push_back(event + " [" + std::to_string(grid.Rows()) + " rows, " + grid.CellText(1, 1) + "]");
  }
};

struct GridOperation {
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*apply)(TextGrid&);
  std::vector<std::string> events;
};

class GridEventsTest : public ::testing::TestWithParam<GridOperation> {};

TEST_P(GridEventsTest, EachOperationIsOneEventAfterTheChange) {
  TextGrid grid = Numbered(4);
  GridWatcher watcher;
  // The listener comes after Numbered has filled the grid, so the filling leaves no events in the
  // list.
  grid.SetListener(watcher);
  GetParam().apply(grid);
  // Comparing the whole list also catches an extra event, not just a wrong one.
  EXPECT_EQ(watcher.events, GetParam().events);
}

// The expected texts show how a change is classed. Going from 5 rows to 7 is two rows inserted at
// 5, and shrinking to 2 removes the three rows from 2 on. Rearranging into the same number of rows
// reports changed cells, but into 30 body rows it is a reset. An inserted or emptied first row
// leaves nothing after the comma. The refused removal catches its exception inside the operation,
// so the test goes on to see that no event was sent. The last argument names the tests after their
// operations.
INSTANTIATE_TEST_SUITE_P(
    Operations, GridEventsTest,
    ::testing::Values(
        GridOperation{"SetCell", [](TextGrid& g) { g.SetCell(1, 1, "x"); }, {"cells 1-1 [5 rows, x]"}},
        GridOperation{"SetCells",
                      [](TextGrid& g) {
                        const std::string_view texts[] = {"a", "b", "c", "d"};
                        g.SetCells({1, 1, 2, 2}, texts);
                      },
                      {"cells 1-2 [5 rows, a]"}},
        GridOperation{"InsertRows", [](TextGrid& g) { g.InsertRows(1, 1000); },
                      {"inserted 1 1000 [1005 rows, ]"}},
        GridOperation{"RemoveRows", [](TextGrid& g) { g.RemoveRows(1, 3); },
                      {"removed 1 3 [2 rows, t4]"}},
        GridOperation{"GrowingSetRows", [](TextGrid& g) { g.SetRows(7); }, {"inserted 5 2 [7 rows, t1]"}},
        GridOperation{"ShrinkingSetRows", [](TextGrid& g) { g.SetRows(2); },
                      {"removed 2 3 [2 rows, t1]"}},
        GridOperation{"Rearrange", [](TextGrid& g) { g.Rearrange(std::vector<int>{3, 2, 1, 0}, 4); },
                      {"cells 1-4 [5 rows, t4]"}},
        GridOperation{"RearrangeToMoreRows",
                      [](TextGrid& g) { g.Rearrange(std::vector<int>{3, 2}, 30); },
                      {"reset [31 rows, t4]"}},
        GridOperation{"EmptyTo", [](TextGrid& g) { g.EmptyTo(50); }, {"reset [51 rows, ]"}},
        GridOperation{"EmptyToTwice",
                      [](TextGrid& g) {
                        g.EmptyTo(2);
                        // The body is already empty and two rows long, so this second call must
                        // stay silent.
                        g.EmptyTo(2);
                      },
                      {"reset [3 rows, ]"}},
        GridOperation{"TakeTable", [](TextGrid& g) { g.TakeTable(CellTexts(3, 9)); }, {"reset [9 rows, ]"}},
        GridOperation{"SetCurrent", [](TextGrid& g) { g.SetCurrent({2, 1}); }, {"selection [5 rows, t1]"}},
        GridOperation{"Refused", [](TextGrid& g) { EXPECT_ANY_THROW(g.RemoveRows(3, 9)); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessDesktopTest, AnswersFromTheScriptAndRecordsEveryBox) {
  HeadlessDesktop desktop;
  desktop.ScriptAnswer(Answer::kCancel);
  EXPECT_EQ(desktop.MessageBox("first", Buttons::kOkCancel), Answer::kCancel);
  // The one scripted answer went to the first box, so this one gets the default answer, kYes for a
  // Yes/No box.
  EXPECT_EQ(desktop.MessageBox("second", Buttons::kYesNo, "Title"), Answer::kYes);
  ASSERT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Messages()[0].title, "Quenzo");
  EXPECT_EQ(desktop.Messages()[1].title, "Title");
  // The open dialog uses up this name, so the save dialog after it finds none.
  desktop.ScriptFileName("/tmp/a.qz2");
  EXPECT_EQ(desktop.OpenFileDialog("f"), "/tmp/a.qz2");
  EXPECT_EQ(desktop.SaveFileDialog("g", {}).path, "") << "an unscripted dialog is cancelled";
  EXPECT_EQ(desktop.DialogFilters(), (std::vector<std::string>{"f", "g"}));
}

TEST(RecordingCanvasTest, PlaysBackWhatItRecorded) {
  RecordingCanvas source(1000, 800);
  source.Clear();
  source.Line(1, 2, 3, 4);
  source.Circle(5, 6, 50, kRed);
  source.Text(7, 8, "label");
  RecordingCanvas copy(1000, 800);
  source.PlayBack(copy);
  // Clear is recorded as a command too, which makes the line index 1, the circle 2 and the text 3.
  // The line was drawn without a colour and must come back marked as such.
  ASSERT_EQ(copy.Commands().size(), 4u);
  EXPECT_TRUE(copy.Commands()[1].default_colour);
  EXPECT_EQ(copy.Commands()[2].colour, kRed);
  EXPECT_EQ(copy.Commands()[3].text, "label");
  EXPECT_EQ(source.TextWidth("abc"), 300);
}

}  // namespace
}  // namespace quenzo::toolkit
