/*
 * Checks the question that stands between a long report and the printer. PageCountQuestion is used
 * like a printer: it passes pages on to the one it wraps, and when the document ends it asks on
 * the desktop if there are more than fifty, then ends or abandons the job. The first two tests
 * take the text and the limit by themselves; the last goes the whole way through ClickPrtResults
 * with a long table of readings.
 */
#include "actions/page_count_question.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/click_compute_k.h"
#include "actions/print_save_results.h"
#include "actions/select_tab.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::actions {
namespace {

using toolkit::Answer;

TEST(PageCountQuestionTest, CountsWithACommaBetweenGroupsOfThreeDigits) {
  // The cases cover the singular, the last number without a comma, the first with one, and two
  // commas.
  const std::pair<int, const char*> cases[] = {
      {1, "1 page"},           {2, "2 pages"},           {999, "999 pages"},
      {1000, "1,000 pages"},   {19610, "19,610 pages"},  {1234567, "1,234,567 pages"}};
  for (const auto& [pages, shown] : cases) EXPECT_EQ(PageCountText(pages), shown);
  EXPECT_EQ(PageCountQuestionText(19610), "The report has 19,610 pages. Print them?");
}

// Fifty pages go without a question; from fifty-one on, only Yes sends them.
TEST(PageCountQuestionTest, AsksBeforeMoreThanFiftyPagesAndNoSendsNothing) {
  struct Case {
    int pages;
    bool asked;
    Answer answer;
    bool sent;
  };
  // No is scripted even where no question is due: if it were asked after all, the job would be
  // abandoned and the case would fail.
  const Case cases[] = {
      {1, false, Answer::kNo, true},
      {50, false, Answer::kNo, true},
      {51, true, Answer::kYes, true},
      {51, true, Answer::kNo, false},
  };
  for (const Case& c : cases) {
    toolkit::HeadlessDesktop desktop;
    toolkit::RecordingPrinter printer(11520, 15120);
    PageCountQuestion asking(printer, desktop);
    desktop.ScriptAnswer(c.answer);
    asking.Text(0, 0, "page 1");
    // The first page needs no NewPage, so the loop makes one call fewer than the page count: 50
    // calls for 51 pages.
    for (int page = 1; page < c.pages; ++page) asking.NewPage();
    asking.EndDocument();
    ASSERT_EQ(desktop.Messages().size(), c.asked ? 1u : 0u) << c.pages;
    if (c.asked) {
      EXPECT_EQ(desktop.Messages()[0].text, PageCountQuestionText(c.pages));
      EXPECT_EQ(desktop.Messages()[0].buttons, toolkit::Buttons::kYesNo);
    }
    // The pages reach the printer whatever the answer; what No changes is that the document is
    // abandoned, not ended.
    EXPECT_EQ(printer.Pages().size(), static_cast<std::size_t>(c.pages));
    EXPECT_EQ(printer.DocumentEnded(), c.sent) << c.pages;
    EXPECT_EQ(printer.DocumentAbandoned(), !c.sent) << c.pages;
    EXPECT_EQ(asking.Declined(), !c.sent) << c.pages;
  }
}

// Send to Printer of a long table asks with the report's own page count;
// No cancels and leaves the printer's job dropped, the dialog's other
// options ask nothing.
TEST(PageCountQuestionTest, SendToPrinterOfALongReportAsksFirst) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  testing::FillCompleteRun(session, desktop);
  testing::SetLongReadings(session, 3000);
  SelectTab(session, desktop, model::Panel::kComputeConductivity);
  ClickComputeK(session, desktop);
  ASSERT_TRUE(desktop.Messages().empty());

  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    toolkit::RecordingPrinter printer(11520, 15120);
    desktop.SetPrinter(&printer);
    desktop.ClearMessages();
    desktop.ScriptAnswer(answer);
    const ActionResult printed = ClickPrtResults(PrtResults{}, session, desktop);
    // Below fifty-one pages no question would come, so the 3000 readings must be enough to pass
    // the limit before the checks below mean anything.
    ASSERT_GT(printer.Pages().size(), 50u);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text,
              PageCountQuestionText(static_cast<int>(printer.Pages().size())));
    EXPECT_EQ(printed.ending, answer == Answer::kYes ? Ending::kCompleted : Ending::kCancelled);
    EXPECT_EQ(printer.DocumentEnded(), answer == Answer::kYes);
    EXPECT_FALSE(desktop.Waiting());
  }
}

}  // namespace
}  // namespace quenzo::actions
