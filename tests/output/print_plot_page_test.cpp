/*
 * Prints the plot page to a recording printer and compares the recorded draw commands with
 * positions worked out from the printer's fixed metrics. The fixture fills a session with an
 * analysed run and builds its results summary, which the plot is drawn from, while the block and
 * titles follow the session's record. A test changes the record or summary first, then calls
 * Print, then reads the first page through the lookup helpers. The last two tests cover faults:
 * one lets the partly drawn page go out, the other abandons the document.
 */
#include "output/print_plot_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/fault.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "output/clear_results_summary.h"
#include "output/failing_printer.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::output {
namespace {

using model::TextKey;
using toolkit::DrawCommand;
using Kind = toolkit::DrawCommand::Kind;

// The recording printer's fixed metrics at 9 points: 112.5 twips a
// character, 219.375 a line; at 11 points 137.5 and 268.125.
constexpr double kChar9 = 112.5, kLine9 = 219.375, kChar11 = 137.5, kLine11 = 268.125;
// A drawing area 15120 high puts the plot's bottom at 11160 and its top at
// 2520.
constexpr double kHeight = 15120, kBottom = 11160, kTop = 2520;

class PrintPlotPageTest : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running. The empty message list matters
  // because later tests count messages and must see only those of the print itself.
  void SetUp() override {
    testing::FillAnalysedRun(session_, desktop_);
    ASSERT_EQ(BuildResultsSummary(session_).flag, model::kFine);
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  void Print() {
    // A new printer for each call makes page 0 the latest print, which tests that print in a loop
    // rely on. It also invalidates pointers from TextOf and references from Commands, so fetch
    // them again after printing.
    printer_ = toolkit::RecordingPrinter(11520, kHeight);
    quenzo::testing::Shown(desktop_, PrintPlotPage(session_, printer_));
  }
  const std::vector<DrawCommand>& Commands() const { return printer_.Pages().at(0).Commands(); }
  std::vector<DrawCommand> OfKind(Kind kind) const {
    std::vector<DrawCommand> found;
    for (const DrawCommand& command : Commands()) {
      if (command.kind == kind) found.push_back(command);
    }
    return found;
  }
  // Matches the whole string, trailing blanks included, and gives the first match or nullptr.
  const DrawCommand* TextOf(const std::string& text) const {
    for (const DrawCommand& command : Commands()) {
      if (command.kind == Kind::kText && command.text == text) return &command;
    }
    return nullptr;
  }
  // Lines in the foreground colour at or below y: the block's rules.
  std::vector<DrawCommand> BlockLines(double from_y) const {
    std::vector<DrawCommand> found;
    for (const DrawCommand& line : OfKind(Kind::kLine)) {
      // Testing y1 alone leaves out the vertical grid lines: they reach below the plot but start
      // at its top, at 2520.
      if (line.default_colour && line.y1 >= from_y) found.push_back(line);
    }
    return found;
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingPrinter printer_{11520, kHeight};
};

TEST_F(PrintPlotPageTest, ThePlotFillsSixInchesAboveTheBottomMarginWithItsAxisTitles) {
  Print();
  EXPECT_TRUE(printer_.DocumentEnded());
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(OfKind(Kind::kFont).front().font, (toolkit::Font{.name = "Arial", .size = 9}));
  // The first time grid line runs from the top to 75 below the bottom.
  const DrawCommand first = OfKind(Kind::kLine).front();
  // The plot runs from 2160 to 10800 across and from 2520 to 11160 down, 8640 twips or six inches
  // each way, so its centre is at x 6480.
  EXPECT_EQ(first.x1, 2160);
  EXPECT_EQ(first.y1, kTop);
  EXPECT_EQ(first.y2, kBottom + 75);
  // Points of radius 65; the fitted line in red.
  const std::vector<DrawCommand> circles = OfKind(Kind::kCircle);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles[0].x2, 65);
  EXPECT_TRUE(std::any_of(Commands().begin(), Commands().end(), [](const DrawCommand& c) {
    return c.kind == Kind::kLine && !c.default_colour && c.colour == toolkit::kRed;
  }));
  const DrawCommand* time_title = TextOf("Time (min)");
  ASSERT_NE(time_title, nullptr);
  // Ten characters are 1125 wide, so the centred title starts 562.5 left of 6480, at 5917.5.
  EXPECT_EQ(time_title->x1, 6480 - 10 * kChar9 / 2);
  EXPECT_EQ(time_title->y1, kBottom + 85 + 1.5 * kLine9);
  const DrawCommand* level_title = TextOf("Y(ft)");
  ASSERT_NE(level_title, nullptr);
  EXPECT_EQ(level_title->x1, 1260);
  // The plot's middle is at 11160 - 4320 = 6840, and the title stands 2.5 lines above it, at
  // 6291.5625.
  EXPECT_EQ(level_title->y1, (kBottom - 4320) - 2.5 * kLine9);
}

TEST_F(PrintPlotPageTest, TheIdentificationBlockIsARuledTableOfThreeRows) {
  // The blanks around the number must be gone in the printed cell.
  session_.record.Text(TextKey::LUSTNO) = " 123 ";
  session_.record.Text(TextKey::SITENAME) = "Corner Station";
  session_.record.Text(TextKey::WELLLABEL) = "MW-3";
  session_.record.Text(TextKey::TESTDATE) = "5/6/2024";
  session_.record.Text(TextKey::CFNAME) = "Aquifer Consult";
  Print();
  // The block starts 500 below the line of the time title: 11574.0625 + 219.375 + 500 =
  // 12293.4375. Each row is a line plus 40, or 259.375.
  const double y0 = kBottom + 85 + 1.5 * kLine9 + kLine9 + 500;
  const double row = 40 + kLine9;
  // Each text stands 50 right of the rule that opens its cell and 20 below the row's top, for
  // example 4896 against the rule at 4846. Moving a divider therefore means changing both this
  // table and the expected rules.
  const std::pair<std::string, std::pair<double, double>> cells[] = {
      {"LUST No.: 123", {2016, y0 + 20}},
      {"Site Name: Corner Station", {4896, y0 + 20}},
      {"Hydraulic Conductivity: 0.816 m/day", {2016, y0 + row + 20}},
      {"Well: MW-3", {5616, y0 + row + 20}},
      {"Slug Test Date: 5/6/2024", {7956, y0 + row + 20}},
      {"Aquifer Consult", {2016, y0 + 2 * row + 20}},
      {"CGWP: ", {6408, y0 + 2 * row + 20}}};
  for (const auto& [text, at] : cells) {
    const DrawCommand* cell = TextOf(text);
    ASSERT_NE(cell, nullptr) << text;
    EXPECT_EQ(cell->x1, at.first) << text;
    EXPECT_EQ(cell->y1, at.second) << text;
  }
  std::vector<std::vector<double>> rules;
  for (const DrawCommand& line : BlockLines(y0)) {
    rules.push_back({line.x1, line.y1, line.x2, line.y2});
  }
  const std::vector<std::vector<double>> expected = {
      {1966, y0, 10800, y0},
      {1966, y0 + row, 10800, y0 + row},
      {1966, y0 + 2 * row, 10800, y0 + 2 * row},
      {1966, y0 + 3 * row, 10800, y0 + 3 * row},
      {1966, y0, 1966, y0 + 3 * row},
      {10800, y0, 10800, y0 + 3 * row},
      {4846, y0, 4846, y0 + row},
      {5566, y0 + row, 5566, y0 + 2 * row},
      {7906, y0 + row, 7906, y0 + 2 * row},
      {6358, y0 + 2 * row, 6358, y0 + 3 * row}};
  // Comparing the vectors also fixes the drawing order: horizontal rules from the top, the two
  // outer edges, then the dividers row by row.
  EXPECT_EQ(rules, expected);
}

TEST_F(PrintPlotPageTest, TheCertifiedProfessionalCellJoinsNameAndNumber) {
  // Name and number are trimmed, and the comma depends on the number alone, so it stays when the
  // name is empty.
  const struct {
    const char* name;
    const char* number;
    const char* cell;
  } cases[] = {{" Pat ", "", "CGWP: Pat"},
               {"Pat", " 1234 ", "CGWP: Pat, 1234"},
               {"", "1234", "CGWP: , 1234"}};
  for (const auto& c : cases) {
    session_.record.Text(TextKey::CGWPNAME) = c.name;
    session_.record.Text(TextKey::CGWPNUM) = c.number;
    Print();
    EXPECT_NE(TextOf(c.cell), nullptr) << c.cell;
  }
}

TEST_F(PrintPlotPageTest, TitlesAreCentredAboveThePlotTakingALineEachWhenSet) {
  const struct {
    std::vector<const char*> titles;
    std::vector<std::string> printed;
  } cases[] = {{{"", "", ""}, {}},
               {{"Only One", "", ""}, {"Only One"}},
               {{"", "", " Third "}, {"Third"}},
               {{"First", "Second", ""}, {"First", "Second"}},
               {{"First", "Second", "Third"}, {"First", "Second", "Third"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed.size());
    session_.record.Text(TextKey::TITLE0) = c.titles[0];
    session_.record.Text(TextKey::TITLE1) = c.titles[1];
    session_.record.Text(TextKey::TITLE2) = c.titles[2];
    Print();
    const std::vector<DrawCommand> fonts = OfKind(Kind::kFont);
    EXPECT_EQ(fonts.back().font.size, c.printed.empty() ? 9 : 11);
    // Half a line stays free between the last title and the plot. Two titles start at 2520 - 2.5 ×
    // 268.125 = 1849.6875. An empty title takes no room, so a lone third title is placed like a
    // lone first one.
    const double first_top = kTop - (c.printed.size() + 0.5) * kLine11;
    for (std::size_t i = 0; i < c.printed.size(); ++i) {
      const DrawCommand* title = TextOf(c.printed[i]);
      ASSERT_NE(title, nullptr) << c.printed[i];
      EXPECT_EQ(title->x1, 6480 - c.printed[i].size() * kChar11 / 2);
      EXPECT_EQ(title->y1, first_top + i * kLine11);
    }
  }
}

TEST_F(PrintPlotPageTest, TheKLineIsInTheUnitsChosenAtPrintTimeAndThePlotIsTheSnapshot) {
  Print();
  // These are copies, so they outlive the printer that the second Print replaces.
  const std::vector<DrawCommand> before = OfKind(Kind::kCircle);
  session_.record.Choice(model::ChoiceKey::KLENGTHUNITS) = 1;  // ft
  session_.record.Text(TextKey::H) = "99";
  Print();
  EXPECT_EQ(TextOf("Hydraulic Conductivity: 0.816 m/day"), nullptr);
  // 0.816 m/day times 3.28084 is about 2.68 ft/day.
  EXPECT_NE(TextOf("Hydraulic Conductivity: 2.68 ft/day"), nullptr);
  const std::vector<DrawCommand> after = OfKind(Kind::kCircle);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].y1, before[i].y1);
}

TEST_F(PrintPlotPageTest, TheClearedSummaryGivesEmptyAxesAndNoLine) {
  ClearResultsSummary(session_.summary);
  Print();
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_TRUE(OfKind(Kind::kCircle).empty());
  // Wider than a search for red: no command of any kind may carry a colour of its own.
  EXPECT_FALSE(std::any_of(Commands().begin(), Commands().end(),
                           [](const DrawCommand& c) { return !c.default_colour; }));
  // Without units the time title still keeps the blank that would come before them.
  for (const char* label : {"0.00", "10.00", "1", "10", "Time ", "Y"}) {
    EXPECT_NE(TextOf(label), nullptr) << label;
  }
}

TEST_F(PrintPlotPageTest, BeforeAnyRunTheDrawingStopsAtTheVerticalAxisAndThePageGoesOut) {
  // A default summary is not the same as a cleared one: the cleared one draws empty axes without a
  // message, this one raises a fault part way.
  session_.summary = model::ResultsSummary{};
  // Set beforehand so that the later check proves the cursor was put back.
  desktop_.SetWaitCursor(true);
  Print();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(printer_.DocumentEnded());
  EXPECT_FALSE(OfKind(Kind::kLine).empty());
  EXPECT_EQ(TextOf("Y"), nullptr);
}

TEST_F(PrintPlotPageTest, APrinterFailingMidPageShowsTheFaultAndSendsNothing) {
  testing::FailingPrinter printer(5, model::FaultCode::kPrinterError, testing::FailingStep::kLine);
  desktop_.SetWaitCursor(true);
  quenzo::testing::Shown(desktop_, PrintPlotPage(session_, printer));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_FALSE(desktop_.Waiting());
  // Unlike a fault in the drawing itself, a printer fault must not let the partial page out.
  EXPECT_FALSE(printer.DocumentEnded());
  EXPECT_TRUE(printer.DocumentAbandoned());
}

}  // namespace
}  // namespace quenzo::output
