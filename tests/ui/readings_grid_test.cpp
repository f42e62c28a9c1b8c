/*
 * Drives the readings grid of a started main form with simulated clicks and keys, then checks the
 * grid in the session's record, the view with its model and selection, and the clipboard of the
 * headless desktop. The fixture gives each test a fresh session, desktop and form, and brings the
 * recovery data tab to the front before any cell is clicked. Grid positions count the heading as
 * row 0, while the Qt model has no heading row: row r of the grid is row r - 1 of the model, and
 * columns are the same in both.
 */
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/session.h"
#include "support/point_texts.h"
#include "toolkit/headless_desktop.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/panels/recovery_data_panel.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

using model::Panel;
using toolkit::CellPosition;

// The readings grid of the window, typed into as a user would.
class ReadingsGridTest : public ::testing::Test {
 protected:
  // The tab is clicked, not set, so that the form's own switching of panels runs; a panel's enum
  // value doubles as its tab index. Focus is set last, once the grid's panel is selected.
  ReadingsGridTest() {
    form_.Start();
    QTabBar& tabs = form_.TabStrip();
    QTest::mouseClick(&tabs, Qt::LeftButton, {},
                      tabs.tabRect(static_cast<int>(Panel::kRecoveryData)).center());
    view().setFocus();
  }

  GridView& view() const { return form_.RecoveryData().ReadingsGrid(); }
  toolkit::TextGrid& grid() { return session_.record.readings; }
  // Takes a grid position, so row 1 becomes model row 0. The scroll comes first because visualRect
  // is in viewport coordinates and a cell outside the viewport could not be hit. A failed ASSERT
  // leaves only this helper, and the calling test runs on.
  void ClickCell(int row, int column) {
    const QModelIndex index = view().model()->index(row - 1, column);
    view().scrollTo(index);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, view().visualRect(index).center());
    ASSERT_EQ(grid().Current(), (CellPosition{row, column}));
  }
  // Looks the button up by object name among all descendants of the form. click() needs no
  // position and does not move the focus to the button, but it does nothing on a disabled one.
  void Click(const char* name) {
    auto* button = form_.findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  std::string Cell(int row, int column) { return std::string(grid().Cell(row, column)); }

  // The order of these members matters: the application must exist before the form's widgets, and
  // the form works on the session and desktop above it, so it is built last and destroyed first.
  QApplication& application_ = WidgetApplication();
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  MainForm form_{session_, desktop_};
};

TEST_F(ReadingsGridTest, TypingGoesIntoTheCellWithNoEditBox) {
  grid().SetCell(2, 1, "12.5");
  ClickCell(2, 1);
  // The first key replaces "12.5" with "3" and the second adds to it, giving "30".
  QTest::keyClicks(&view(), "30");
  EXPECT_EQ(Cell(2, 1), "30");
  QTest::keyClick(&view(), Qt::Key_Backspace);
  EXPECT_EQ(Cell(2, 1), "3");
  // Each key has already been written to the cell, so Escape has no pending edit to undo and
  // "12.5" does not come back.
  QTest::keyClick(&view(), Qt::Key_Escape);
  EXPECT_EQ(Cell(2, 1), "3");
  EXPECT_EQ(view().model()->data(view().model()->index(1, 1)).toString().toStdString(), "3");
  ClickCell(2, 2);  // a new cell: the first key replaces its text
  // Set after the click, so that the first key meets a filled cell: "old" must become "7", not
  // "old7".
  grid().SetCell(2, 2, "old");
  QTest::keyClicks(&view(), "7");
  EXPECT_EQ(Cell(2, 2), "7");
}

// A Shift-click moves the selection's far end: the cell clicked first stays
// the current cell, the view shows the selection from it to the cell
// Shift-clicked, and Insert Rows inserts at that moving end.
TEST_F(ReadingsGridTest, AShiftClickMovesTheSelectionEndAndKeepsTheCurrentCell) {
  grid().SetCell(2, 1, "2");
  grid().SetCell(5, 1, "5");
  ClickCell(2, 1);
  // Model row 4 is grid row 5, so this is the cell {5, 2}.
  const QModelIndex far = view().model()->index(4, 2);
  QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ShiftModifier, view().visualRect(far).center());
  EXPECT_EQ(grid().Current(), (CellPosition{2, 1}));
  EXPECT_EQ(grid().SelectionEnd(), (CellPosition{5, 2}));

  // Carries the grid's selection over to the view. Qt's current index lands on the far end, while
  // the grid's own current cell must stay {2, 1}: showing the selection must not write back to it.
  view().ShowGridSelection();
  EXPECT_EQ(view().currentIndex(), far);
  EXPECT_TRUE(view().selectionModel()->isSelected(view().model()->index(1, 1)));
  EXPECT_TRUE(view().selectionModel()->isSelected(far));
  EXPECT_EQ(grid().Current(), (CellPosition{2, 1}));

  Click("CmdInsertRows");
  auto* count = form_.findChild<QLineEdit*>(QStringLiteral("RecDatInsertRowsText"));
  ASSERT_NE(count, nullptr);
  count->setText(QStringLiteral("1"));
  // The new row goes in at row 5, so "5" moves down to row 6 and "2" stays. An insert at the
  // current cell would have moved "2" instead.
  Click("CmdInsertRowsOK");
  EXPECT_EQ(Cell(2, 1), "2");
  EXPECT_EQ(Cell(5, 1), "");
  EXPECT_EQ(Cell(6, 1), "5");
}

TEST_F(ReadingsGridTest, TabAndEnterMoveOnThroughTheLastRowAndTabKeepsTheFocus) {
  // Rows() includes the heading, so the last row's index is one less.
  const int last = grid().Rows() - 1;
  ClickCell(last, 1);
  QTest::keyClicks(&view(), "9");
  QTest::keyClick(&view(), Qt::Key_Tab);
  EXPECT_EQ(grid().Current(), (CellPosition{last, 2}));
  QTest::keyClicks(&view(), "8");
  // Return in column 2 of the last row appends a row and goes to its column 1. Rows() grows from
  // last + 1 to last + 2, and the model, without the heading, has last + 1.
  QTest::keyClick(&view(), Qt::Key_Return);
  EXPECT_EQ(grid().Rows(), last + 2);
  EXPECT_EQ(grid().Current(), (CellPosition{last + 1, 1}));
  EXPECT_EQ(Cell(last, 1), "9");
  EXPECT_EQ(Cell(last, 2), "8");
  // Column 0 shows the row's own number, which an appended row must get too.
  EXPECT_EQ(grid().CellText(last + 1, 0), std::to_string(last + 1));
  EXPECT_EQ(view().model()->rowCount(), last + 1);
  // The new row is in view.
  const QRect shown = view().visualRect(view().model()->index(last, 1));
  EXPECT_TRUE(view().viewport()->rect().contains(shown)) << "row " << last + 1;
  // A widget has the focus only in an active window, and this test does not wait for one, so the
  // focus is checked only if the view had it before the key.
  const bool focused = view().hasFocus();
  QTest::keyClick(&view(), Qt::Key_Tab);
  if (focused) {
    EXPECT_TRUE(view().hasFocus());
  }
  EXPECT_EQ(grid().Current(), (CellPosition{last + 1, 2}));
  // Shift+Tab goes back a cell, also into the row above, and keeps the focus.
  QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ShiftModifier);
  // The first step goes from {last + 1, 2} to {last + 1, 1}, the second over the row's start to
  // {last, 2}.
  QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid().Current(), (CellPosition{last, 2}));
  if (focused) {
    EXPECT_TRUE(view().hasFocus());
  }
  EXPECT_EQ(grid().Rows(), last + 2) << "moving back appends nothing";
}

TEST_F(ReadingsGridTest, ClipboardKeysAndButtonsWorkTheReadings) {
  // Two lines of two cells: pasted at {3, 1} they fill the block down to {4, 2}.
  desktop_.SetClipboardText("0.5\t7.92\r\n1\t7.6\r\n");
  ClickCell(3, 1);
  QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(3, 1), "0.5");
  EXPECT_EQ(Cell(4, 2), "7.6");
  // The selection is stretched over the whole pasted block, so that the copy and the delete below
  // take all four cells.
  grid().SetSelectionEnd({4, 2});
  view().ShowGridSelection();
  QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
  // The copy ends its rows with a line feed alone, though the pasted text had carriage returns as
  // well.
  EXPECT_EQ(desktop_.ClipboardText(), "0.5\t7.92\n1\t7.6\n");
  QTest::keyClick(&view(), Qt::Key_Delete);  // cuts
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(Cell(4, 2), "");
  // The clipboard still holds both rows after the delete, so the button's paste fills the block
  // again.
  Click("CmdRecDatPaste");
  EXPECT_EQ(Cell(4, 2), "7.6");

  ClickCell(4, 1);
  Click("CmdInsertRows");
  auto* box = form_.findChild<QGroupBox*>(QStringLiteral("InsertRowsPanel"));
  auto* count = form_.findChild<QLineEdit*>(QStringLiteral("RecDatInsertRowsText"));
  ASSERT_TRUE(box && count);
  EXPECT_TRUE(box->isVisible());
  count->setText(QStringLiteral("x"));
  Click("CmdInsertRowsOK");
  EXPECT_TRUE(box->isVisible()) << "a count that is no number keeps the box open";
  // Two rows go in at row 4, so "7.6" moves from row 4 to row 6 and the current cell is in the
  // first new row.
  count->setText(QStringLiteral("2"));
  Click("CmdInsertRowsOK");
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(Cell(6, 2), "7.6");
  EXPECT_EQ(grid().Current(), (CellPosition{4, 1}));

  ClickCell(6, 1);
  // The answer is scripted before the click, because click() returns only when the command has
  // run.
  desktop_.ScriptAnswer(toolkit::Answer::kYes);
  Click("CmdRecDatDeleteRows");
  EXPECT_EQ(Cell(6, 2), "");
}

// The user scrolled the current cell out of sight, then edits: the view
// comes back to show what changed.
TEST_F(ReadingsGridTest, AnEditBringsTheCurrentCellIntoView) {
  // One heading and 2000 readings, enough for the scroll bar's maximum to put row 3 far out of
  // sight.
  grid().SetRows(2001);
  // The times are out of order, 2 before 1, so that the sort has something to change.
  for (const auto& [row, time, level] : {std::tuple{1, "2", "12"}, std::tuple{2, "1", "11"}}) {
    grid().SetCell(row, 1, time);
    grid().SetCell(row, 2, level);
  }
  desktop_.SetClipboardText("7\r");
  // The order counts: paste and typing fill the cell {3, 2} and the delete empties it again, so
  // the sort finds only the two complete rows.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"paste", [&] { QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier); }},
      {"typing", [&] { QTest::keyClicks(&view(), "5"); }},
      {"delete", [&] { QTest::keyClick(&view(), Qt::Key_Delete); }},
      {"sort", [&] { Click("CmdSortByTime"); }},
  };
  session_.record.Text(model::TextKey::PRESLUG) = "10";
  for (const auto& [name, edit] : edits) {
    ClickCell(3, 2);
    QScrollBar& scroll_bar = *view().verticalScrollBar();
    scroll_bar.setValue(scroll_bar.maximum());
    const QModelIndex current = view().currentIndex();
    // Without this check the one after the edit could pass on a cell that had never left the view.
    ASSERT_FALSE(view().viewport()->rect().intersects(view().visualRect(current))) << name;
    edit();
    // The index is read again, since an edit may move the current cell.
    const QModelIndex shown = view().currentIndex();
    EXPECT_TRUE(view().viewport()->rect().contains(view().visualRect(shown))) << name;
  }
  EXPECT_EQ(desktop_.Messages().size(), 1u) << "only the sort's question";
  EXPECT_EQ(Cell(1, 1), "1") << "sorted";
}

TEST_F(ReadingsGridTest, TheCheckGridTakesNoTyping) {
  GridView& check = form_.RecoveryData().CheckGrid();
  model::RecoveryTable checked;
  checked.points.resize(1);
  testing::SetPointTexts(checked, 0, "5", "");
  session_.check_grid.Show(checked);
  session_.check_grid.SetCurrent({1, 1});
  check.ShowGridSelection();
  // In the readings grid this key would replace the text of the cell, leaving "9".
  QTest::keyClicks(&check, "9");
  EXPECT_EQ(session_.check_grid.CellText(1, 1), "5");
}

// Keyboard users leave the grid with Ctrl+Tab and Ctrl+Shift+Tab, switch
// panels with Ctrl+PgDn, Ctrl+PgUp and Alt+1 to Alt+5, and come back to the
// grid after Insert Rows > OK at the first row inserted.
TEST_F(ReadingsGridTest, TheKeyboardLeavesTheGridSwitchesPanelsAndComesBack) {
  form_.show();
  // Focus needs an active window; without the wait the focus checks below could fail whatever the
  // keys do.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  ClickCell(3, 2);
  view().setFocus();
  ASSERT_TRUE(view().hasFocus());
  QTest::keyClick(&view(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_FALSE(view().hasFocus());
  EXPECT_EQ(grid().Current(), (CellPosition{3, 2})) << "the current cell stays";
  view().setFocus();
  QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(view().hasFocus());
  EXPECT_EQ(grid().Current(), (CellPosition{3, 2}));

  Click("CmdInsertRows");
  auto* count = form_.findChild<QLineEdit*>(QStringLiteral("RecDatInsertRowsText"));
  ASSERT_NE(count, nullptr);
  QTest::keyClicks(count, "2");
  Click("CmdInsertRowsOK");
  EXPECT_TRUE(view().hasFocus());
  // The click was in column 2, but the insert puts the current cell in column 1, ready for a time.
  EXPECT_EQ(grid().Current(), (CellPosition{3, 1}));
  QTest::keyClicks(&view(), "9");
  EXPECT_EQ(Cell(3, 1), "9") << "what is typed next goes into the new row";

  // Each step starts from the panel the step before it selected, so the rows cannot be reordered
  // freely: Ctrl+PgDn gives kRecoveryData only when it follows kWellGeometry.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Panel panel;
  } steps[] = {
      {Qt::Key_PageUp, Qt::ControlModifier, Panel::kWellGeometry},
      {Qt::Key_PageDown, Qt::ControlModifier, Panel::kRecoveryData},
      {Qt::Key_2, Qt::AltModifier, Panel::kWellTestIdentification},
      {Qt::Key_1, Qt::AltModifier, Panel::kSiteIdentification},
      {Qt::Key_PageDown, Qt::ControlModifier, Panel::kWellTestIdentification},
      {Qt::Key_4, Qt::AltModifier, Panel::kRecoveryData},
  };
  for (const auto& step : steps) {
    // The key goes to whatever holds the focus now, as a switch of panels may have moved it.
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    EXPECT_EQ(session_.selected_panel, step.panel) << static_cast<int>(step.panel);
    EXPECT_EQ(form_.TabStrip().currentIndex(), static_cast<int>(step.panel));
  }
  EXPECT_TRUE(desktop_.Messages().empty());
}

// A time like 9999.6700 is cut short in the designed width: the column's
// border widens it, and a double click on it fits the widest text shown.
TEST_F(ReadingsGridTest, AColumnWidensByItsBorderAndADoubleClickFitsItsText) {
  QHeaderView& heading = *view().horizontalHeader();
  EXPECT_EQ(heading.sectionResizeMode(1), QHeaderView::Interactive);
  const QString wide = QStringLiteral("9999.670012345678");
  grid().SetCell(2, 1, wide.toStdString());
  // SetCell writes to the grid behind the model, so the model is reset before the column is
  // measured.
  view().Model().GridReset();
  const int text_width = view().fontMetrics().horizontalAdvance(wide);
  // The text must not fit at first, or the double click would have nothing to prove.
  ASSERT_LT(view().columnWidth(1), text_width);
  // The heading's signal is emitted directly, which spares finding the border's pixel.
  emit heading.sectionHandleDoubleClicked(1);
  EXPECT_GE(view().columnWidth(1), text_width);
}

}  // namespace
}  // namespace quenzo::ui
