/*
 * Opens the two print dialogs, their preview and the computation details window over a session and
 * a headless desktop, without the main form. The fixture makes a SessionBinding the session's
 * listener and hands session, desktop and binding to the windows in one WindowContext. Tests
 * change the session directly or through the actions and then read the widgets, or work the
 * widgets and read the session and the desktop's messages. A test that writes a shown text
 * straight into the session calls the binding itself, so that the open window follows.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include "ui/grid_view.h"
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "files/temporary_folder.h"
#include "actions/select_tab.h"
#include "ui/preview_printer.h"
#include "ui/dialogs/print_preview.h"
#include "actions/print_save_results.h"
#include "actions/page_count_question.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "ui/dialogs/computed_y_frm.h"
#include "ui/dialogs/prt_plot_frm.h"
#include "ui/dialogs/prt_results.h"
#include "ui/session_binding.h"
#include "ui/window_context.h"
#include "ui/twips.h"
#include "widget_application.h"

namespace quenzo::ui::dialogs {
namespace {

namespace fs = std::filesystem;

// Compute K/Plot over the complete run, its readings replaced by that many
// rows when given.
void ComputeK(model::Session& session, toolkit::HeadlessDesktop& desktop, int long_readings = 0) {
  testing::FillCompleteRun(session, desktop);
  // Comes after the fill, which brings readings of its own, and before the computation that uses
  // them.
  if (long_readings > 0) testing::SetLongReadings(session, long_readings);
  actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  actions::ClickComputeK(session, desktop);
  // The streamed text is evaluated only on failure, so the first message is not read from an empty
  // list. A failure ends this helper, not the test that called it.
  ASSERT_TRUE(desktop.Messages().empty()) << desktop.Messages()[0].text;
}

class SecondaryWindowTest : public ::testing::Test {
 protected:
  // From here on the session reports its changes to the binding, which passes them to the windows.
  SecondaryWindowTest() { session_.SetListener(binding_); }

  QApplication& application_ = WidgetApplication();
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  // The binding needs the session and the context needs all three above it, so the order of these
  // members is fixed. Dialogs are locals of the tests with main_window_ as parent: they are
  // destroyed before it and leave its list of children, so nothing is deleted twice.
  SessionBinding binding_{session_};
  WindowContext context_{session_, desktop_, binding_};
  QWidget main_window_;
};

TEST_F(SecondaryWindowTest, PrtResultsReportsTheMissingPrinterAndSavesToFile) {
  session_.SetResults(model::ResultsState::kCurrent);  // as after a run
  PrtResults dialog(context_, &main_window_);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Print/Save the Results");
  EXPECT_FALSE(dialog.isModal());
  EXPECT_TRUE(dialog.SendToPrinter().isChecked());

  // No printer has been set on the desktop, so the print ends in the error message.
  dialog.CmdPrtResults().click();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");

  const files::testing::TemporaryFolder folder;
  const fs::path path = folder.File("results.res");
  dialog.show();
  dialog.SaveToFile().click();
  // The file name is scripted before the click, since the save asks for it while click() runs.
  desktop_.ScriptFileName(path.string());
  dialog.CmdPrtResults().click();
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after saving";

  // Close only hides the dialog; the same object is shown again below with its option still set.
  dialog.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
  EXPECT_TRUE(dialog.isHidden());
  dialog.show();
  EXPECT_TRUE(dialog.SaveToFile().isChecked()) << "the option survives a close";
}

// Both print dialogs stand in the middle of the screen, whatever their
// parent's place (to a few pixels: they are placed before the style has
// given their buttons their final size).
TEST_F(SecondaryWindowTest, ThePrintDialogsAreCentredOnTheScreen) {
  // A small parent in the corner, with its middle near (160, 110), so that a dialog centred on its
  // parent would miss the screen's middle.
  main_window_.setGeometry(10, 10, 300, 200);
  PrtResults results(context_, &main_window_);
  PrtPlotFrm plot(context_, &main_window_);
  for (QDialog* dialog : {static_cast<QDialog*>(&results), static_cast<QDialog*>(&plot)}) {
    dialog->show();
    const QPoint offset = dialog->frameGeometry().center() - dialog->screen()->geometry().center();
    // The length is the horizontal and vertical offsets added together: 5 and 3 pixels pass, 5 and
    // 4 do not.
    EXPECT_LE(offset.manhattanLength(), 8) << dialog->windowTitle().toStdString();
  }
}

TEST_F(SecondaryWindowTest, PrtPlotFrmTitlesAreTheProjectsTitles) {
  session_.record.Text(model::TextKey::TITLE2) = "Well MW-3";
  session_.SetResults(model::ResultsState::kCurrent);  // as after a run
  PrtPlotFrm dialog(context_, &main_window_);
  // Fills the dialog from the record; PlotText(0) to PlotText(2) stand for TITLE0 to TITLE2.
  binding_.ShowAll();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Print The Plot");
  EXPECT_EQ(dialog.PlotText(2).text().toStdString(), "Well MW-3");

  dialog.show();
  // Typing alone must reach the record, with no button pressed.
  QTest::keyClicks(&dialog.PlotText(1), QStringLiteral("Rising test"));
  EXPECT_EQ(session_.record.Text(model::TextKey::TITLE1), "Rising test");

  // A new project empties them, an opened one fills them.
  session_.record.Text(model::TextKey::TITLE1).clear();
  session_.record.Text(model::TextKey::TITLE0) = "Opened";
  // The record was written directly, so each changed field is announced by name before the dialog
  // is read.
  binding_.FieldChanged("TITLE0");
  binding_.FieldChanged("TITLE1");
  EXPECT_EQ(dialog.PlotText(0).text().toStdString(), "Opened");
  EXPECT_EQ(dialog.PlotText(1).text().toStdString(), "");

  std::vector<QWidget*> tab_order;
  // The focus chain is a ring through all child widgets, so the walk ends when it is back at the
  // dialog. Widgets that do not take Tab are in it too, and the policy bit leaves them out.
  for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) tab_order.push_back(w);
  }
  const std::vector<QWidget*> expected = {&dialog.CmdPrtPlot(), &dialog.CmdSavePdf(),
                                          &dialog.CmdPreview(), &dialog.CmdCancel(),
                                          &dialog.PlotText(0),
                                          &dialog.PlotText(1), &dialog.PlotText(2)};
  EXPECT_EQ(tab_order, expected) << "Print comes first";
  dialog.CmdPrtPlot().click();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(dialog.isHidden()) << "hidden after a print, also a failed one";

  dialog.show();
  dialog.CmdCancel().click();
  EXPECT_TRUE(dialog.isHidden());
  EXPECT_EQ(dialog.PlotText(0).text().toStdString(), "Opened");
}

TEST_F(SecondaryWindowTest, ComputedYFrmLaysOutItsGridAndText) {
  const double main_height = 14000;
  ComputedYFrm dialog(context_, main_height, &main_window_);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Computation Details");
  EXPECT_FALSE(dialog.isModal());
  // The window is 14000 - 2000 = 12000 twips high and 100 + 4200 + 200 = 4500 wide: the left
  // margin, the table and what remains on the right.
  EXPECT_EQ(dialog.height(), TwipsToPixels(main_height - 2000, dialog));
  EXPECT_EQ(dialog.width(), TwipsToPixels(100 + 4200 + 200, dialog));

  const QRect button = dialog.CmdClose().geometry();
  const QRect table = dialog.ComputeYGrid().geometry();
  const QRect text = dialog.SummaryText().geometry();
  EXPECT_EQ(button.left(), TwipsToPixels(100, dialog));
  EXPECT_EQ(table.left(), TwipsToPixels(100, dialog));
  EXPECT_EQ(table.width(), TwipsToPixels(4200, dialog));
  // From top to bottom: button, table, text, with no overlap. Table and text have the same size,
  // and the text must end inside the window.
  EXPECT_GT(table.top(), button.bottom());
  EXPECT_GT(text.top(), table.bottom());
  EXPECT_EQ(text.width(), table.width());
  EXPECT_EQ(text.height(), table.height());
  EXPECT_LE(text.bottom(), dialog.height());
  EXPECT_EQ(dialog.ComputeYGrid().columnWidth(1), TwipsToPixels(1200, dialog));

  session_.details_text = "SLUG TEST\r\n  Hydraulic Conductivity: 0.816 m/day\r\n";
  // The text was set directly, so the binding has to be told. The box gives its lines back with a
  // line feed alone, whatever endings the session's text has.
  binding_.DetailsChanged();
  EXPECT_EQ(dialog.SummaryText().toPlainText().toStdString(),
            "SLUG TEST\n  Hydraulic Conductivity: 0.816 m/day\n");
  dialog.CmdClose().click();
  EXPECT_TRUE(dialog.isHidden());
}

// The complete run's method line is wider than the box at the layout's
// width, and a well label of one long word wider still: the box scrolls
// sideways to show them, each line of the text one line in the box.
TEST_F(SecondaryWindowTest, ComputedYFrmScrollsSidewaysToItsLongestLines) {
  testing::FillCompleteRun(session_, desktop_);
  actions::SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
  ComputedYFrm dialog(context_, 14000, &main_window_);
  dialog.show();
  QPlainTextEdit& text = dialog.SummaryText();
  // Measured once, before any result is shown, and used for both labels.
  const int box_width = text.viewport()->width();

  // With "MW-1" the method's line is what overflows; 120 letters W in one word have no space to
  // break at.
  for (const std::string& label : {std::string("MW-1"), std::string(120, 'W')}) {
    session_.record.Text(model::TextKey::WELLLABEL) = label;
    actions::ClickComputeK(session_, desktop_);
    // Lets pending layout work finish before the scroll bar's range is read.
    QCoreApplication::processEvents();
    // If this line fitted the box, a range of zero would be right and the check of the scroll bar
    // would say nothing.
    ASSERT_GT(text.fontMetrics().horizontalAdvance(
                  QStringLiteral("  Recovery Data Type: D: Depth to Groundwater ")),
              box_width)
        << "the method's line no longer shows the fault at this width";
    EXPECT_EQ(text.toPlainText().toStdString(),
              QString::fromStdString(session_.details_text)
                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                  .toStdString());
    EXPECT_GT(text.horizontalScrollBar()->maximum(), 0) << "well label " << label;
    // Each block is one line of the text, and a lineCount above 1 would mean that it was wrapped.
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
      EXPECT_EQ(block.lineCount(), 1) << block.text().toStdString();
    }
  }
}

// Preview… of each print dialog shows the pages its print would send, with
// their count, and sends nothing.
TEST_F(SecondaryWindowTest, EachPrintDialogPreviewsItsPagesWithTheirCount) {
  ComputeK(session_, desktop_);
  PrtResults results(context_, &main_window_);
  PrtPlotFrm plot(context_, &main_window_);
  // The preview is asked for through a function because it does not exist until the button is
  // clicked: a pointer taken here would stay null.
  struct Case {
    QPushButton& button;
    std::function<PrintPreview*()> preview;
    int pages;
  };
  // The complete run's report takes two pages, the plot one.
  const Case cases[] = {{results.CmdPreview(), [&] { return results.Preview(); }, 2},
                        {plot.CmdPreview(), [&] { return plot.Preview(); }, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.button.text(), QStringLiteral("Preview…"));
    EXPECT_EQ(c.preview(), nullptr);
    QTest::mouseClick(&c.button, Qt::LeftButton);
    ASSERT_NE(c.preview(), nullptr);
    const PrintPreview& preview = *c.preview();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.PageCount(), c.pages);
    // The space after the count keeps a longer word from passing for the expected one.
    EXPECT_TRUE(preview.PageCountLabel().text().startsWith(
        QString::fromStdString(actions::PageCountText(c.pages)) + QLatin1Char(' ')))
        << preview.PageCountLabel().text().toStdString();
    EXPECT_TRUE(desktop_.Messages().empty());
    EXPECT_FALSE(desktop_.Waiting());
  }
}

// The preview counts the pages as the print does: a report of a long table
// shows as many pages as Send to Printer's question names.
TEST_F(SecondaryWindowTest, ALongReportShowsThePagesTheQuestionCounts) {
  ComputeK(session_, desktop_, 3000);
  PreviewPrinter asked_on;
  desktop_.SetPrinter(&asked_on);
  // No ends the print after its question, and only the page count in that question is needed.
  desktop_.ScriptAnswer(toolkit::Answer::kNo);
  actions::ClickPrtResults(actions::PrtResults{}, session_, desktop_);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  // A copy of the text, kept for the comparison after the preview has been made.
  const std::string question = desktop_.Messages()[0].text;

  PrtResults results(context_, &main_window_);
  QTest::mouseClick(&results.CmdPreview(), Qt::LeftButton);
  ASSERT_NE(results.Preview(), nullptr);
  // The question comes only above this limit, so a shorter report would leave nothing to compare.
  ASSERT_GT(results.Preview()->PageCount(), actions::kPagesWithoutAsking);
  EXPECT_EQ(question, actions::PageCountQuestionText(results.Preview()->PageCount()));
  EXPECT_EQ(desktop_.Messages().size(), 1u) << "the preview asks nothing";
}

}  // namespace
}  // namespace quenzo::ui::dialogs
