#include "toolkit/text_grid.h"

#include <gtest/gtest.h>

#include "toolkit/headless_desktop.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::toolkit {
namespace {

TextGrid Numbered(int body_rows) {
  TextGrid grid(1, 3, 1, 1);
  grid.EmptyTo(body_rows);
  for (int row = 1; row <= body_rows; ++row) grid.SetCell(row, 1, "t" + std::to_string(row));
  return grid;
}

TEST(TextGridTest, ChangingTheRowCountKeepsTheRemainingTexts) {
  TextGrid grid = Numbered(5);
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
  grid.InsertRow(2);
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.Cell(2, 1), "");
  EXPECT_EQ(grid.Cell(3, 1), "t2");
  grid.NumberRows();
  EXPECT_EQ(grid.Cell(4, 0), "4");
  EXPECT_EQ(grid.Cell(0, 1), "Time");
  grid.RemoveRow(1);
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(3, 1), "t3");
  EXPECT_THROW(grid.RemoveRow(0), std::out_of_range);
}

TEST(TextGridTest, EmptyToKeepsTheHeadingAndEmptiesTheBody) {
  TextGrid grid = Numbered(4);
  grid.SetCell(0, 2, "Y");
  grid.EmptyTo(2);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(0, 2), "Y");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(2, 0), "2");
}

TEST(TextGridTest, TakeCellsKeepsTheHeadingAndTakesTheRows) {
  TextGrid grid = Numbered(5);
  grid.SetCell(0, 1, "Time");
  grid.SetCurrent({5, 1});
  grid.TakeCells({"ignored", "", "", "1", "a", "b", "2", "c", "d"});
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(0, 0), "");
  EXPECT_EQ(grid.Cell(0, 1), "Time");
  EXPECT_EQ(grid.Cell(2, 2), "d");
  EXPECT_EQ(grid.Current().row, 2);
  EXPECT_THROW(grid.TakeCells({"", "", "", "1"}), std::invalid_argument);
  EXPECT_EQ(grid.Cell(2, 2), "d") << "a table of another layout changes nothing";
}

TEST(TextGridTest, CurrentCellFollowsTheRowCount) {
  TextGrid grid = Numbered(10);
  grid.SetCurrent({9, 2});
  grid.SetSelectionEnd({10, 2});
  grid.SetRows(5);
  EXPECT_EQ(grid.Current(), (CellPosition{4, 2}));
  EXPECT_EQ(grid.SelectionEnd(), (CellPosition{4, 2}));
}

TEST(HeadlessDesktopTest, AnswersFromTheScriptAndRecordsEveryBox) {
  HeadlessDesktop desktop;
  desktop.ScriptAnswer(Answer::kCancel);
  EXPECT_EQ(desktop.MessageBox("first", Buttons::kOkCancel), Answer::kCancel);
  EXPECT_EQ(desktop.MessageBox("second", Buttons::kYesNo, "Title"), Answer::kYes);
  ASSERT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Messages()[0].title, "Quenzo");
  EXPECT_EQ(desktop.Messages()[1].title, "Title");
  desktop.ScriptFileName("/tmp/a.qz2");
  EXPECT_EQ(desktop.OpenFileDialog("f"), "/tmp/a.qz2");
  EXPECT_EQ(desktop.SaveFileDialog("g"), "") << "an unscripted dialog is cancelled";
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
  ASSERT_EQ(copy.Commands().size(), 4u);
  EXPECT_TRUE(copy.Commands()[1].default_colour);
  EXPECT_EQ(copy.Commands()[2].colour, kRed);
  EXPECT_EQ(copy.Commands()[3].text, "label");
  EXPECT_EQ(source.TextWidth("abc"), 300);
}

}  // namespace
}  // namespace quenzo::toolkit
