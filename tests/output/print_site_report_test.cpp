/*
 * Prints a site report to printers that record their pages, then checks page numbers, contents and
 * the handling of faults. SetUp analyses two sessions and measures how many pages one test takes.
 * MakeSite then builds the site's rows and the list of tests to print, and Sessions() supplies the
 * callback that hands the sessions to PrintSiteReport one at a time. MakeSite has to run first,
 * because the callback walks the list it leaves in the fixture. One test reads the recorded pages
 * back; the other makes a chosen text fail and looks at the outcome and at how far printing got.
 */
#include "output/print_site_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "model/site_summary.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "output/failing_printer.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::output {
namespace {

using testing::FailingPrinter;
using Kind = toolkit::DrawCommand::Kind;

// Keeps the drawing order, so the last element is the text drawn last on the page; the check of
// the page number relies on this.
std::vector<std::string> Texts(const toolkit::RecordingCanvas& page) {
  std::vector<std::string> texts;
  for (const toolkit::DrawCommand& command : page.Commands()) {
    if (command.kind == Kind::kText) texts.push_back(command.text);
  }
  return texts;
}

// Matches a whole text, not a part of one, so a heading inside a longer line does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class PrintSiteReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (model::Session& session : sessions_) {
      testing::FillAnalysedRun(session, desktop_);
      ASSERT_EQ(BuildResultsSummary(session).flag, model::kFine);
    }
    toolkit::RecordingPrinter measured_on(11520, 15120);
    // Both sessions are filled alike, so the count measured for the first one serves for either.
    // The page size must suit the printer used in the tests, or the expected page totals would be
    // off.
    report_pages_ = CountReportAndPlotPages(sessions_[0], measured_on);
    ASSERT_EQ(report_pages_, 3);  // two of the report, one of the plot
  }

  // `rows` tests, every third one failed.
  void MakeSite(int rows) {
    rows_.clear();
    for (int i = 0; i < rows; ++i) {
      // Rows 1, 4, 7 and so on fail. Three rows leave tests 0 and 2 to print; ninety rows leave
      // sixty.
      const bool clean = i % 3 != 1;
      rows_.push_back({.file = "test" + std::to_string(i) + ".qz2",
                       .well = "MW-" + std::to_string(i / 2),
                       .slug_test_type = "Rising head",
                       .k = clean ? std::optional<double>(0.816) : std::nullopt,
                       .clean = clean});
    }
    tests_.clear();
    // The tests point into rows_, so this loop runs after the last row is added. Growing rows_
    // later could move the rows and leave the pointers dangling.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (!rows_[i].clean) continue;
      tests_.push_back({&rows_[i], report_pages_});
    }
    site_ = {.site_lines = {"Example Service Station"},
             .tests = rows_,
             .summary = model::SummarizeSite(rows_),
             .k_units = "m/day"};
  }

  // The clean tests take turns with the two sessions; the count of those
  // handed over goes to printed_.
  TestSessions Sessions() {
    // The count restarts when Sessions() is called, not when the callback runs, so each print job
    // needs its own call.
    printed_ = 0;
    return [this](const PrintTest& print) {
      for (std::size_t i = 0; i < tests_.size(); ++i) {
        // Counted before printing, so a test whose report breaks the job is included in the count.
        ++printed_;
        // A false result from print ends the handing over at once; the tests after it are not
        // offered.
        if (!print(sessions_[i % 2])) return;
      }
    };
  }

  model::Session sessions_[2];
  toolkit::HeadlessDesktop desktop_;
  int report_pages_ = 0;
  int printed_ = 0;
  std::vector<model::SiteTest> rows_;
  std::vector<SiteReportTest> tests_;
  SitePages site_;
};

TEST_F(PrintSiteReportTest, EveryPageIsNumberedAndTheContentsGiveWhereEachTestStarts) {
  // A few tests, and enough for the table to run over two pages and the
  // contents onto more.
  for (const int rows : {3, 90}) {
    SCOPED_TRACE(rows);
    MakeSite(rows);
    // The failing position is the largest int, which these documents do not reach, so here the
    // printer just records.
    FailingPrinter printer(std::numeric_limits<int>::max(), model::FaultCode::kOverflow);
    EXPECT_EQ(PrintSiteReport(site_, tests_, Sessions(), printer), model::Outcome{});
    EXPECT_TRUE(printer.DocumentEnded());

    const auto& pages = printer.Pages();
    const int page_count = static_cast<int>(pages.size());
    std::vector<int> report_starts;
    for (int page = 1; page <= page_count; ++page) {
      const std::vector<std::string> texts = Texts(pages[page - 1]);
      // The number is the page's last text, on its last line.
      ASSERT_FALSE(texts.empty()) << page;
      EXPECT_EQ(texts.back(), "Page " + std::to_string(page) + " of " + std::to_string(page_count));
      const auto& commands = pages[page - 1].Commands();
      // Searching backwards finds the command behind texts.back(). The check above that the page
      // has a text guarantees that there is one to dereference.
      const auto number = std::find_if(commands.rbegin(), commands.rend(),
                                       [](const auto& command) { return command.kind == Kind::kText; });
      EXPECT_GT(number->y1, 15120 - 400);
      // The title marks where a test's report begins. It has to appear on just one page of each
      // report, or the number of starts would differ from the number of tests.
      if (Has(texts, "BOUWER-RICE SLUG TEST ANALYSIS")) report_starts.push_back(page);
    }
    // Stops here on a mismatch, which also keeps front() below from reading an empty vector.
    ASSERT_EQ(report_starts.size(), tests_.size());
    const int site_pages = report_starts.front() - 1;
    // With three rows this is 1 site page plus 2 tests of 3 pages, 7 in all, so the reports start
    // on pages 2 and 5.
    EXPECT_EQ(page_count, site_pages + report_pages_ * static_cast<int>(tests_.size()));
    EXPECT_EQ(site_pages == 1, rows == 3);

    // The contents: each entry's page number, right of the entry, after the
    // heading CONTENTS; the table's heading on every page it runs on.
    std::vector<int> contents;
    // Declared outside the page loop, because contents that began on one page may go on to the
    // next. Digits before the heading, such as those in table cells, are passed over.
    bool in_contents = false;
    for (int page = 1; page <= site_pages; ++page) {
      const std::vector<std::string> texts = Texts(pages[page - 1]);
      // 90 rows take two pages.
      if (page <= std::min(site_pages, 2)) EXPECT_TRUE(Has(texts, "Slug Test Type")) << page;
      for (const std::string& text : texts) {
        in_contents = in_contents || text == "CONTENTS";
        // Accepts texts made of digits alone, so a footer such as "Page 1 of 7" is not mistaken
        // for an entry.
        if (in_contents && !text.empty() &&
            text.find_first_not_of("0123456789") == std::string::npos) {
          contents.push_back(std::stoi(text));
        }
      }
    }
    EXPECT_EQ(contents, report_starts);
  }
}

TEST_F(PrintSiteReportTest, APrinterFaultLosesTheWholeJobAndAFailedStepOnlyItself) {
  MakeSite(3);
  // The texts the first pages print, after which the tests' come.
  FailingPrinter counting(std::numeric_limits<int>::max(), model::FaultCode::kOverflow);
  // Zeros will do for the numbers passed here, since this pass is used just to count the texts.
  PrintSitePages(site_, tests_, std::vector<int>(tests_.size(), 0), counting);
  const int site_texts = counting.Texts();
  struct Case {
    const char* name;
    // Counted over the whole document, so site_texts plus a small number lands in the first test's
    // report.
    int failing_text;
    model::FaultCode code;
    model::Flag flag;
    bool ended;
    int printed;  // tests handed over before the job ended or was lost
  };
  // The last two cases fail at the same text and differ in the fault code. The printer error loses
  // the document during the first test; the overflow costs a warning, and both printable tests are
  // still handed over.
  const Case cases[] = {
      {"printer gone on the first page", 3, model::FaultCode::kPrinterError, model::kError, false,
       0},
      {"printer gone in a test's report", site_texts + 5, model::FaultCode::kPrinterError,
       model::kError, false, 1},
      {"a line of a test's report failing", site_texts + 5, model::FaultCode::kOverflow,
       model::kWarning, true, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    FailingPrinter printer(each.failing_text, each.code);
    const model::Outcome printed = PrintSiteReport(site_, tests_, Sessions(), printer);
    EXPECT_EQ(printed.flag, each.flag);
    EXPECT_EQ(printer.DocumentEnded(), each.ended);
    // A job is either ended or abandoned, so the two checks together rule out a document left open
    // or closed twice over.
    EXPECT_EQ(printer.DocumentAbandoned(), !each.ended);
    EXPECT_EQ(printed.messages.size(), 1u);
    EXPECT_EQ(printed_, each.printed);
  }
}

}  // namespace
}  // namespace quenzo::output
