/*
 * Drives GridView and GridModel offscreen over two kinds of grid source, a computed one that
 * counts its calls and a stored TextGrid. The model sits between them and leaves the single fixed
 * row out of its rows, so model row r is grid row r + 1, while column numbers are the same on both
 * sides. Painting pulls texts from the source through the model. Clicks travel the other way, from
 * the view through the OnSelectionMoved callback into the grid. The source is declared before the
 * model and the model before the view, because each is built on the one before it.
 */
#include "ui/grid_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "toolkit/text_grid.h"
#include "ui/grid_model.h"
#include "ui/session_binding.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

// A derived grid as the core has them: every text made when asked for. It
// counts what it was asked.
class CountingGrid : public toolkit::GridSource {
 public:
  // The count includes the fixed heading row, so 1'000'001 here gives 1'000'000 rows in the model.
  explicit CountingGrid(int rows) : rows_(rows) {}

  int Rows() const override { return rows_; }
  int Columns() const override { return 3; }
  int FixedRows() const override { return 1; }
  int FixedColumns() const override { return 1; }
  std::string CellText(int row, int column) const override {
    // Counted before the heading branch, so heading texts add to the total as well as body cells.
    ++texts_made;
    if (row == 0) return column == 1 ? "Time\r\n(sec)" : "";
    return std::to_string(row * 10 + column);
  }
  toolkit::CellPosition Current() const override { return {1, 1}; }
  toolkit::CellPosition SelectionEnd() const override { return {1, 1}; }

  // Mutable because CellText is const and still has to count.
  mutable long texts_made = 0;

 private:
  int rows_;
};

class GridViewTest : public ::testing::Test {
 protected:
  QApplication& application_ = WidgetApplication();
};

TEST_F(GridViewTest, AMillionRowsShowTheirEndMakingTextsOnlyForTheCellsShown) {
  CountingGrid grid(1'000'001);
  GridModel model(grid);
  GridView view(model, {800, 1000, 1000});
  view.resize(300, 400);
  view.show();
  // Going to the end first makes the paint need the last rows, where a view that walked all the
  // rows before them would show up in the count.
  view.scrollToBottom();
  const QImage picture = view.grab().toImage();
  EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(model.rowCount(), 1'000'000);
  // Model row 999'999 is grid row 1'000'000, and 1'000'000 * 10 + 2 gives 10000002.
  EXPECT_EQ(model.data(model.index(999'999, 2), Qt::DisplayRole).toString().toStdString(),
            "10000002");
  // The two free columns alone hold two million cells, so one pass over the whole grid would go
  // far beyond this limit.
  EXPECT_LT(grid.texts_made, 2000);
}

TEST_F(GridViewTest, ARepaintBeforeTheViewHeardOfLostRowsShowsThemEmpty) {
  toolkit::TextGrid grid(101, 3, 1, 1);
  grid.SetCell(100, 1, "9");
  GridModel model(grid);
  GridView view(model, {800, 1000, 1000});
  view.resize(300, 300);
  view.show();
  view.scrollToBottom();
  // The grid shrinks from 100 body rows to 10 and nobody tells the view, which still asks for rows
  // near 99. Model row 99 is grid row 100, now gone, so the model must answer with an invalid
  // value instead of reading past the end.
  grid.SetRows(11);
  EXPECT_FALSE(model.data(model.index(99, 1), Qt::DisplayRole).isValid());
  EXPECT_FALSE(view.grab().isNull());
}

// A line of tens of megabytes pasted into one cell: the view is given only
// the start of it, which is all a cell can show, and the cell keeps it all.
TEST_F(GridViewTest, ACellOfMegabytesShowsItsStart) {
  toolkit::TextGrid grid(3, 3, 1, 1);
  // The first character takes two bytes in UTF-8, so the shortened text must still decode to a
  // whole é.
  const std::string long_text = "é" + std::string(20'000'000, '7');
  grid.SetCell(1, 1, long_text);
  GridModel model(grid);
  GridView view(model, {800, 1000, 1000});
  view.resize(300, 300);
  view.show();
  EXPECT_FALSE(view.grab().isNull());
  const QString shown = model.data(model.index(0, 1), Qt::DisplayRole).toString();
  EXPECT_GT(shown.size(), 100);
  EXPECT_LT(shown.size(), 10'000);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("é777")));
  EXPECT_EQ(grid.Cell(1, 1).size(), long_text.size());
}

TEST_F(GridViewTest, HeadingsShowTheirTwoLines) {
  CountingGrid grid(3);
  GridModel model(grid);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            "Time\n(sec)");
  GridView view(model, {800, 1000, 1000});
  const int line = view.fontMetrics().height();
  // Two lines of text plus half a line of room.
  EXPECT_GE(view.horizontalHeader()->height(), 2 * line + line / 2);
}

TEST_F(GridViewTest, FixedColumnsNeverTakeTheCurrentCell) {
  // Three of the four columns are fixed, which leaves column 3 as the only one that can hold the
  // current cell.
  toolkit::TextGrid grid(4, 4, 1, 3);  // as the point-selection grid
  grid.SetCurrent({1, 3});
  GridModel model(grid);
  GridView view(model, {700, 900, 1000, 700});
  view.OnSelectionMoved([&grid](toolkit::CellPosition current, toolkit::CellPosition end) {
    grid.SetCurrent(current);
    grid.SetSelectionEnd(end);
  });
  view.resize(400, 300);
  view.show();
  view.ShowGridSelection();
  const QRect time_cell = view.visualRect(model.index(1, 1));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, time_cell.center());
  // The click fell on grid cell {2, 1}, in a fixed column, so neither the row nor the column of
  // the current cell may move.
  EXPECT_EQ(grid.Current(), (toolkit::CellPosition{1, 3}));
  const QRect mark_cell = view.visualRect(model.index(2, 3));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, mark_cell.center());
  EXPECT_EQ(grid.Current(), (toolkit::CellPosition{3, 3}));
}

TEST_F(GridViewTest, KeepsScrollPositionAndSelectionAcrossAReset) {
  toolkit::TextGrid grid(1001, 3, 1, 1, toolkit::RowNumbers::kFirstColumn);
  model::Session session;  // the binding needs one; the grid here is our own
  SessionBinding binding(session);
  GridModel model(grid);
  GridView view(model, {800, 1000, 1000});
  view.OnSelectionMoved([&grid](toolkit::CellPosition current, toolkit::CellPosition end) {
    grid.SetCurrent(current);
    grid.SetSelectionEnd(end);
  });
  binding.WatchGrid(view);
  view.resize(300, 300);
  view.show();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    view.visualRect(model.index(2, 2)).center());
  ASSERT_EQ(grid.Current(), (toolkit::CellPosition{3, 2}));
  // Scrolls the selected row out of sight, so a reset that jumps back to the selection would
  // change the scroll value.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
  const int scrolled = view.verticalScrollBar()->value();

  grid.SetCell(5, 1, "7.5");
  binding.GridReset(grid);

  EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(view.currentIndex(), model.index(2, 2));
  EXPECT_TRUE(view.selectionModel()->isSelected(model.index(2, 2)));
  EXPECT_EQ(grid.Current(), (toolkit::CellPosition{3, 2}));
}

}  // namespace
}  // namespace quenzo::ui
