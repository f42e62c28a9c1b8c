/*
 * Prints the results report to a recording printer and checks the text positions, fonts, frame and
 * table rules on each page. Page one holds the report lines up to the test description, and the
 * table starts on page two and may run over further pages. The fixture analyses a run and builds
 * its summary. Since the table is printed from that summary, a test that changes the recovery
 * points has to build it again before printing. The last tests use a printer that fails at a
 * chosen text, to tell a fault in one row from the loss of the printer.
 */
#include "output/print_results_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/fault.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "output/failing_printer.h"
#include "output/report_lines.h"
#include "support/point_texts.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::output {
namespace {

using toolkit::DrawCommand;
using Kind = toolkit::DrawCommand::Kind;
using testing::FailingPrinter;

// The fixed metrics of the recording printer: 100 twips a character and 195
// a line at 8 points, so at 10 points 125 and 243.75, at 11 points 268.125,
// at 9 points 112.5 and 219.375.
constexpr double kLine10 = 243.75, kLine11 = 268.125, kLine9 = 219.375;
// These metrics are all multiples of an eighth, which a double holds exactly, so the tests can
// compare positions with EXPECT_EQ instead of a tolerance.
constexpr double kChar10 = 125, kChar9 = 112.5;
// A letter page's printable area, more or less.
constexpr double kPrintableWidth = 11520, kPrintableHeight = 15120;

const DrawCommand* TextOn(const toolkit::RecordingCanvas& page, const std::string& text) {
  for (const DrawCommand& command : page.Commands()) {
    if (command.kind == Kind::kText && command.text == text) return &command;
  }
  return nullptr;
}

// Returns copies in drawing order, which stay valid when the printer is replaced.
std::vector<DrawCommand> OfKind(const toolkit::RecordingCanvas& page, Kind kind) {
  std::vector<DrawCommand> found;
  for (const DrawCommand& command : page.Commands()) {
    if (command.kind == kind) found.push_back(command);
  }
  return found;
}

class PrintResultsReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillAnalysedRun(session_, desktop_);
    ASSERT_EQ(BuildResultsSummary(session_).flag, model::kFine);
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  // The printer is not renewed here, so a test that prints twice and reads page 0 again assigns a
  // new one in between.
  void Print() { quenzo::testing::Shown(desktop_, PrintResultsReport(session_, printer_)); }
  const toolkit::RecordingCanvas& Page(std::size_t index) const {
    return printer_.Pages().at(index);
  }
  // Rows of a table of n copies of the run's first point.
  void RepeatFirstRow(std::size_t rows) {
    model::RecoveryTable& recovery = session_.analysis.recovery;
    // Copied by value, because clear() destroys the element that front() refers to.
    const model::RecoveryPoint first = recovery.points.front();
    recovery.points.clear();
    for (std::size_t i = 0; i < rows; ++i) recovery.points.push_back(first);
    recovery.weights.assign(rows, recovery.weights.front());
    // Points, weights and this count describe the same rows and have to agree before the summary
    // is built again.
    recovery.y_text_count = rows;
    ASSERT_EQ(BuildResultsSummary(session_).flag, model::kFine);
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingPrinter printer_{kPrintableWidth, kPrintableHeight};
};

TEST_F(PrintResultsReportTest, PageOnePlacesEachKindOfLineAtItsOwnX) {
  Print();
  ASSERT_EQ(printer_.Pages().size(), 2u);
  EXPECT_TRUE(printer_.DocumentEnded());
  const DrawCommand* title = TextOn(Page(0), "BOUWER-RICE SLUG TEST ANALYSIS");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1584);
  EXPECT_EQ(title->y1, 1152);
  // The empty line after the title is in the title's size; SITE follows.
  EXPECT_EQ(TextOn(Page(0), "SITE")->y1, 1152 + 2 * kLine11);
  // There are three indents: headings at 1584, entries 360 further in, and the slope and intercept
  // another 320 in.
  const std::pair<const char*, double> placed[] = {
      {"SITE", 1584},        {"CLIENT", 1584},          {"CONSULTANT", 1584},
      {"SLUG TEST", 1584},   {"WELL GEOMETRY", 1584},   {"BOUWER-RICE COEFFICIENTS", 1584},
      {"LEAST SQUARES BEST FIT", 1584}, {"H: 20 ft", 1944}, {"A: 2.0", 1944},
      {"Ln(Y)-cm versus Time-sec", 1944}, {"Slope: -2.31e-2", 2264},
      {"Intercept: 4.8", 2264}};
  for (const auto& [text, x] : placed) {
    const DrawCommand* line = TextOn(Page(0), text);
    ASSERT_NE(line, nullptr) << text;
    EXPECT_EQ(line->x1, x) << text;
  }
  // Fonts: Arial 11 for the title, then Arial 10, all plain.
  const std::vector<DrawCommand> fonts = OfKind(Page(0), Kind::kFont);
  // The count shows that the font is set when it changes, not for each line.
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].font, (toolkit::Font{.name = "Arial", .size = 11}));
  EXPECT_EQ(fonts[1].font, (toolkit::Font{.name = "Arial", .size = 10}));
}

TEST_F(PrintResultsReportTest, PageOneHoldsTheReportLinesInOrderEachSeparatorAnEmptyLine) {
  Print();
  std::vector<std::string> expected;
  for (const ReportLine& line : ReportLines(session_.record, session_.summary)) {
    // The test description opens page two, so page one's expected lines stop before it.
    if (line.kind == ReportLineKind::kTestDescription) break;
    expected.push_back(line.kind == ReportLineKind::kSeparator ? "" : line.text);
  }
  expected.erase(expected.begin() + 1);  // the title's own empty line stands for it
  expected.insert(expected.begin() + 1, "");
  std::vector<std::string> printed;
  double last_y = 0;
  for (const DrawCommand& text : OfKind(Page(0), Kind::kText)) {
    printed.push_back(text.text);
    // The strict comparison also rules out two lines printed at the same height.
    EXPECT_GT(text.y1, last_y) << text.text;
    last_y = text.y1;
  }
  EXPECT_EQ(printed, expected);
}

TEST_F(PrintResultsReportTest, ConductivityLineIsFramedAlsoWhenEmpty) {
  for (const std::string& k_line : {std::string("Hydraulic Conductivity: 0.816 m/day"),
                                    std::string()}) {
    SCOPED_TRACE(k_line);
    session_.summary.k_line = k_line;
    printer_ = toolkit::RecordingPrinter(kPrintableWidth, kPrintableHeight);
    Print();
    const std::vector<DrawCommand> texts = OfKind(Page(0), Kind::kText);
    const auto heading = std::find_if(texts.begin(), texts.end(),
                                      [](const DrawCommand& c) { return c.text == "SLUG TEST"; });
    ASSERT_NE(heading, texts.end());
    const double heading_y = heading->y1;
    // Taken as the text after the heading, not searched for by content: an empty string would
    // match the first separator line instead.
    const DrawCommand* line = &*(heading + 1);
    EXPECT_EQ(line->text, k_line);
    EXPECT_EQ(line->x1, 1944);
    // The 80 is a gap of 40 down to the frame and another 40 inside it.
    EXPECT_EQ(line->y1, heading_y + kLine10 + 80);
    const std::vector<DrawCommand> frames = OfKind(Page(0), Kind::kRectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].x1, 1944 - 50);
    // The frame starts 50 left of the text and ends 100 past it. The 35 characters of the first
    // case are 4375 wide, so it runs from 1894 to 6419.
    EXPECT_EQ(frames[0].x2, 1944 + kChar10 * k_line.size() + 100);
    EXPECT_EQ(frames[0].y1, heading_y + kLine10 + 40);
    EXPECT_EQ(frames[0].y2, line->y1 + kLine10 + 40);
    // The next line keeps another 40 clear of the frame.
    EXPECT_EQ(TextOn(Page(0), "H: 20 ft")->y1 - frames[0].y2, 40 + 2 * kLine10);
  }
  // The printer still holds the last case, the empty line, whose frame shrinks to its margins of
  // 50 and 100.
  EXPECT_EQ(OfKind(Page(0), Kind::kRectangle)[0].x2 - OfKind(Page(0), Kind::kRectangle)[0].x1,
            150);
}

TEST_F(PrintResultsReportTest, PageTwoOpensWithTheTypeLinesAtTheMarginThenTheRuledTable) {
  Print();
  const std::vector<DrawCommand> texts = OfKind(Page(1), Kind::kText);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, session_.summary.slug_test_type_line);
  EXPECT_EQ(texts[1].text, session_.summary.recovery_data_type_line);
  EXPECT_EQ(texts[2].text, session_.summary.static_water_level_line);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].x1, 1584);
    EXPECT_EQ(texts[i].y1, 1152 + i * kLine10);
  }
  // After the separator's empty line, the heading's top rule.
  const double table_top = 1152 + 4 * kLine10;
  // The three type lines and the empty line put the table's top at 1152 + 4 × 243.75 = 2127.
  const std::vector<DrawCommand> lines = OfKind(Page(1), Kind::kLine);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].x1, 1584);
  EXPECT_EQ(lines[0].x2, 9072);
  EXPECT_EQ(lines[0].y1, table_top);
  // Heading cells right-aligned 50 inside their columns, 20 below the rule.
  const DrawCommand* time_header = TextOn(Page(1), "Time (min)");
  ASSERT_NE(time_header, nullptr);
  // The ten characters take 1250, so the heading starts at 1580, slightly left of the table's edge
  // at 1584.
  EXPECT_EQ(time_header->x1, 2880 - 10 * kChar10 - 50);
  EXPECT_EQ(time_header->y1, table_top + 20);
  EXPECT_EQ(TextOn(Page(1), "Fit Criteria")->x1, 6192 - 12 * kChar10 - 50);
  // Three rows in Arial 9 under the heading, each 20 + line + 20 high, every
  // row closed by a rule and six edges.
  const double heading_bottom = table_top + 40 + kLine10;
  // Each row has one such cell, so these cells stand for the rows.
  const std::vector<DrawCommand> uses = [&] {
    std::vector<DrawCommand> found;
    for (const DrawCommand& text : texts) {
      if (text.text == "Use") found.push_back(text);
    }
    return found;
  }();
  ASSERT_EQ(uses.size(), 3u);
  for (int row = 0; row < 3; ++row) {
    // The heading ends at 2410.75 and a row is 259.375 high, so the cells are at 2430.75, 2690.125
    // and 2949.5.
    EXPECT_EQ(uses[row].y1, heading_bottom + row * (40 + kLine9) + 20);
    EXPECT_EQ(uses[row].x1, 6192 - 3 * kChar9 - 50);
  }
  // 1 top rule + 4 × (bottom rule + 6 edges).
  EXPECT_EQ(lines.size(), 1u + 4 * 7);
  const DrawCommand& last_edge = lines.back();
  // The last line drawn is the right edge of the last row, which ends at 2410.75 + 778.125 =
  // 3188.875.
  EXPECT_EQ(last_edge.x1, 9072);
  EXPECT_EQ(last_edge.y2, heading_bottom + 3 * (40 + kLine9));
  EXPECT_EQ(OfKind(Page(1), Kind::kFont).back().font.size, 9);
}

TEST_F(PrintResultsReportTest, AnEmptyTableGivesTheTypeLinesAndTheHeadingOnly) {
  session_.summary.results_table.clear();
  Print();
  ASSERT_EQ(printer_.Pages().size(), 2u);
  // The type lines, the separator's empty line and the five headings.
  EXPECT_EQ(OfKind(Page(1), Kind::kText).size(), 3u + 1 + 5);
  // One top rule, then the heading's bottom rule and six edges.
  EXPECT_EQ(OfKind(Page(1), Kind::kLine).size(), 1u + 7);
  EXPECT_TRUE(printer_.DocumentEnded());
}

TEST_F(PrintResultsReportTest, ALongTableContinuesWithItsHeadingAtTheTopOfEveryPage) {
  RepeatFirstRow(200);
  Print();
  ASSERT_GE(printer_.Pages().size(), 4u);
  // Rows may start above 13536, the page height less a margin of 1584.
  const double bottom_limit = kPrintableHeight - 1584;
  std::size_t rows = 0;
  for (std::size_t page = 1; page < printer_.Pages().size(); ++page) {
    SCOPED_TRACE(page);
    const DrawCommand* heading = TextOn(Page(page), "Time (min)");
    ASSERT_NE(heading, nullptr);
    // The first table page is left out, since its heading comes below the type lines.
    if (page > 1) {
      EXPECT_EQ(heading->y1, 1152 + 20);
    }
    const std::vector<DrawCommand> cells = OfKind(Page(page), Kind::kText);
    double last_row_top = 0;
    for (const DrawCommand& cell : cells) {
      if (cell.text != "Use") continue;
      ++rows;
      last_row_top = cell.y1 - 20;
    }
    // A row starts while y is above the limit and may reach below it.
    EXPECT_LT(last_row_top, bottom_limit);
    if (page + 1 < printer_.Pages().size()) {
      // A page that is followed by another must be full. On a continued page the rows start at
      // 1435.75, so the 47th has its top at 13367 and ends at 13626.375, past the limit.
      EXPECT_GE(last_row_top + 40 + kLine9, bottom_limit);
    }
  }
  // The total shows that no row is lost or printed twice where the pages break.
  EXPECT_EQ(rows, 200u);
  // A page of rows begins with the heading's font, then the rows' one.
  const std::vector<DrawCommand> fonts = OfKind(Page(2), Kind::kFont);
  EXPECT_EQ(fonts.back().font.size, 9);
  // The heading sets size 10 again after the previous page's rows in size 9.
  EXPECT_EQ(fonts[fonts.size() - 2].font.size, 10);
}

TEST_F(PrintResultsReportTest, ACellWiderThanItsColumnExtendsLeftAcrossTheRuling) {
  testing::SetPointTexts(session_.analysis.recovery, 0, "0.5", std::string(30, '9'));
  ASSERT_EQ(BuildResultsSummary(session_).flag, model::kFine);
  Print();
  const DrawCommand* cell = TextOn(Page(1), std::string(30, '9'));
  ASSERT_NE(cell, nullptr);
  // Thirty characters take 3375, so the cell starts at 4752 - 3375 - 50 = 1327. That is left of
  // its own column, which opens at 2880, and even of the table.
  EXPECT_EQ(cell->x1, 4752 - 30 * kChar9 - 50);
  EXPECT_LT(cell->x1, 2880);
}

TEST_F(PrintResultsReportTest, IdentificationLinesLeftOutMoveTheNextLinesUp) {
  Print();
  // The height is kept as a number because the pointer leads into the printer that is replaced
  // below.
  const double client_y = TextOn(Page(0), "CLIENT")->y1;
  session_.record.Text(model::TextKey::SITENAME) = "Corner Station";
  printer_ = toolkit::RecordingPrinter(kPrintableWidth, kPrintableHeight);
  Print();
  EXPECT_EQ(TextOn(Page(0), "Corner Station")->x1, 1944);
  // A filled site name adds one line of 243.75 above the heading.
  EXPECT_EQ(TextOn(Page(0), "CLIENT")->y1, client_y + kLine10);
}

TEST_F(PrintResultsReportTest, AFaultInOneRowShowsItsMessageAndTheOthersStillPrint) {
  Print();
  // Counts the texts before the first row: all of page one, then three type lines and the
  // separator's empty line, then five headings.
  const int texts_before_table = static_cast<int>(OfKind(Page(0), Kind::kText).size()) + 4 + 5;
  // Three further is the first row's third cell, the one that holds "Use", so two of the three
  // rows are left to show it.
  FailingPrinter printer(texts_before_table + 3, model::FaultCode::kOverflow);
  const model::Outcome printed = quenzo::testing::Shown(desktop_, PrintResultsReport(session_, printer));
  EXPECT_EQ(printed, (quenzo::testing::FaultShown(model::kWarning, "6 Overflow")));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
  EXPECT_TRUE(printer.DocumentEnded());
  std::size_t uses = 0;
  for (const DrawCommand& text : OfKind(printer.Pages().at(1), Kind::kText)) {
    // The comparison adds 1 for a match and 0 otherwise.
    uses += text.text == "Use";
  }
  EXPECT_EQ(uses, 2u);
}

TEST_F(PrintResultsReportTest, APrinterFailingMidJobShowsOneMessageAndAbandonsTheJob) {
  // The first value fails on the title, before anything else is printed, and the others further
  // into the job. Each must give the same outcome, unlike an overflow in a row, which lets the job
  // end with a warning.
  for (const int failing_text : {1, 20, 33}) {
    SCOPED_TRACE(failing_text);
    desktop_.ClearMessages();
    // Set anew for each case, since a passing case leaves the cursor reset.
    desktop_.SetWaitCursor(true);
    FailingPrinter printer(failing_text, model::FaultCode::kPrinterError);
    EXPECT_EQ(quenzo::testing::Shown(desktop_, PrintResultsReport(session_, printer)),
              (quenzo::testing::FaultShown(model::kError, "482 Printer error")));
    ASSERT_EQ(desktop_.Messages().size(), 1u);
    EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
    EXPECT_FALSE(desktop_.Waiting());
    EXPECT_FALSE(printer.DocumentEnded());
    EXPECT_TRUE(printer.DocumentAbandoned());
  }
}

}  // namespace
}  // namespace quenzo::output
