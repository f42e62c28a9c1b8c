/*
 * Checks that the previews of the results and plot dialogs show the pages a print would send,
 * without asking or printing anything. The fixture joins session, headless desktop and binding
 * into the context the dialogs are built with, then fills in a complete run. A test computes K
 * first, opens a dialog on that context and presses its preview button; Preview() gives null until
 * then. For a long report the page count is compared with the one named in the print action's own
 * question.
 */
#include "ui/dialogs/print_preview.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/page_count_question.h"
#include "actions/print_save_results.h"
#include "actions/select_tab.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "ui/dialogs/prt_plot_frm.h"
#include "ui/dialogs/prt_results.h"
#include "ui/preview_printer.h"
#include "ui/session_binding.h"
#include "ui/window_context.h"
#include "widget_application.h"

namespace quenzo::ui::dialogs {
namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() {
    // Done before the run is filled in, so the binding hears of those changes too. The members are
    // already built when this body runs.
    session_.SetListener(binding_);
    testing::FillCompleteRun(session_, desktop_);
  }

  void ComputeK() {
    // The tab comes first, as for a user: choosing it prepares the data that the button then
    // computes with.
    actions::SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    actions::ClickComputeK(session_, desktop_);
    // Inside a helper ASSERT leaves only the helper, so after a failure here the calling test
    // still goes on.
    ASSERT_TRUE(desktop_.Messages().empty()) << desktop_.Messages()[0].text;
  }

  QApplication& application_ = WidgetApplication();
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  SessionBinding binding_{session_};
  WindowContext context_{session_, desktop_, binding_};
  QWidget main_window_;
};

// Preview… of each print dialog shows the pages its print would send, with
// their count, and sends nothing.
TEST_F(PrintPreviewTest, EachPrintDialogPreviewsItsPagesWithTheirCount) {
  ComputeK();
  PrtResults results(context_, &main_window_);
  PrtPlotFrm plot(context_, &main_window_);
  struct Case {
    QPushButton& button;
    // A function and not a stored pointer, because the value is asked for twice: null before the
    // click, the open preview after it.
    std::function<PrintPreview*()> preview;
    int pages;
  };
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
    // The space after the count text makes it end there, so a longer word that merely begins the
    // same way does not match.
    EXPECT_TRUE(preview.PageCountLabel().text().startsWith(
        QString::fromStdString(actions::PageCountText(c.pages)) + QLatin1Char(' ')))
        << preview.PageCountLabel().text().toStdString();
    EXPECT_TRUE(desktop_.Messages().empty());
    EXPECT_FALSE(desktop_.Waiting());
  }
}

// The preview counts the pages as the print does: a report of a long table
// shows as many pages as Send to Printer's question names.
TEST_F(PrintPreviewTest, ALongReportShowsThePagesTheQuestionCounts) {
  auto& readings = session_.record.readings;
  constexpr int kReadings = 3000;
  readings.EmptyTo(kReadings);
  for (int row = 1; row <= kReadings; ++row) {
    // Whole numbers, whatever the locale's decimal mark.
    readings.SetCell(row, model::kReadingTimeColumn, std::to_string(row));
    // Levels fall by one a row, from 3999 to 1000, so they stay positive and the run computes
    // without a warning.
    readings.SetCell(row, model::kReadingLevelColumn, std::to_string(4000 - row));
  }
  ComputeK();
  PreviewPrinter asked_on;
  desktop_.SetPrinter(&asked_on);
  // Answering No lets the question be recorded while nothing is sent to the printer.
  desktop_.ScriptAnswer(toolkit::Answer::kNo);
  actions::ClickPrtResults(actions::PrtResults{}, session_, desktop_);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  const std::string question = desktop_.Messages()[0].text;

  PrtResults results(context_, &main_window_);
  QTest::mouseClick(&results.CmdPreview(), Qt::LeftButton);
  ASSERT_NE(results.Preview(), nullptr);
  // Below this limit no question would be asked, so the report must be long enough for the
  // comparison to mean something.
  ASSERT_GT(results.Preview()->PageCount(), actions::kPagesWithoutAsking);
  EXPECT_EQ(question, actions::PageCountQuestionText(results.Preview()->PageCount()));
  EXPECT_EQ(desktop_.Messages().size(), 1u) << "the preview asks nothing";
}

}  // namespace
}  // namespace quenzo::ui::dialogs
