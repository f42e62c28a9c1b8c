/*
 * Checks that the results report and the plot page go out as one printer job, and what a fault in
 * either part does to that job. The fixture first prints the report alone to learn how many texts
 * it holds. The fault cases use that count to place a failure inside the report or on the plot
 * page that follows.
 */
#include "output/print_report_and_plot.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/fault.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "output/failing_printer.h"
#include "output/print_plot_page.h"
#include "output/print_results_report.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::output {
namespace {

using testing::FailingPrinter;
using Kind = toolkit::DrawCommand::Kind;

bool HasText(const toolkit::RecordingCanvas& page, const std::string& text) {
  for (const toolkit::DrawCommand& command : page.Commands()) {
    if (command.kind == Kind::kText && command.text == text) return true;
  }
  return false;
}

class PrintReportAndPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillAnalysedRun(session_, desktop_);
    ASSERT_EQ(BuildResultsSummary(session_).flag, model::kFine);
    // The texts the report prints, after which the plot page's come.
    FailingPrinter counting(std::numeric_limits<int>::max(), model::FaultCode::kOverflow);
    // The failing position is the largest int, so this run meets no fault and its text count is
    // that of the whole report.
    quenzo::testing::Shown(desktop_, PrintResultsReport(session_, counting));
    report_texts_ = counting.Texts();
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  int report_texts_ = 0;
};

TEST_F(PrintReportAndPlotTest, TheReportsPagesAndThenThePlotPageAreOneJob) {
  FailingPrinter printer(std::numeric_limits<int>::max(), model::FaultCode::kOverflow);
  EXPECT_EQ(quenzo::testing::Shown(desktop_, PrintReportAndPlot(session_, printer)), model::Outcome{});
  ASSERT_EQ(printer.Pages().size(), 3u);
  EXPECT_TRUE(HasText(printer.Pages()[0], "BOUWER-RICE SLUG TEST ANALYSIS"));
  EXPECT_TRUE(HasText(printer.Pages()[1], "Fit Criteria"));
  // The page search compares whole texts. With no number filled in, the cell is just its label
  // with the trailing blank, and it marks the plot page.
  EXPECT_FALSE(HasText(printer.Pages()[1], "LUST No.: "));
  EXPECT_TRUE(HasText(printer.Pages()[2], "LUST No.: "));
  EXPECT_TRUE(printer.DocumentEnded());
  EXPECT_FALSE(printer.DocumentAbandoned());
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(PrintReportAndPlotTest, EachPartEndsAsItWouldAloneAndAPrinterFaultLosesTheJob) {
  struct Case {
    const char* name;
    int failing_text;  // counted from the first of the report
    model::FaultCode code;
    model::Flag flag;
    bool ended;
  };
  // Positions follow the report's count: two less than the total falls in the last table row, one
  // more is the plot page's first text. An overflow in a row costs only a warning, on the plot
  // page it is an error, and both jobs still end. A printer error abandons the job in either part.
  const Case cases[] = {
      {"printer gone in the report", 3, model::FaultCode::kPrinterError, model::kError, false},
      {"a row of the report failing", report_texts_ - 2, model::FaultCode::kOverflow,
       model::kWarning, true},
      {"printer gone on the plot page", report_texts_ + 1, model::FaultCode::kPrinterError,
       model::kError, false},
      // The plot page drawn so far still goes out, as when it prints alone.
      {"the plot page failing", report_texts_ + 1, model::FaultCode::kOverflow, model::kError,
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Messages pile up on the shared desktop, so each case clears them before expecting exactly
    // one.
    desktop_.ClearMessages();
    desktop_.SetWaitCursor(true);
    FailingPrinter printer(each.failing_text, each.code);
    const model::Outcome printed = quenzo::testing::Shown(desktop_, PrintReportAndPlot(session_, printer));
    EXPECT_EQ(printed.flag, each.flag);
    ASSERT_EQ(desktop_.Messages().size(), 1u);
    // The caller gets the same text that the user was shown.
    EXPECT_EQ(printed.message, desktop_.Messages()[0].text);
    EXPECT_FALSE(desktop_.Waiting());
    EXPECT_EQ(printer.DocumentEnded(), each.ended);
    EXPECT_EQ(printer.DocumentAbandoned(), !each.ended);
  }
}

}  // namespace
}  // namespace quenzo::output
