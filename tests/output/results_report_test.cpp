/*
 * Checks the text form of the results, from the helpers that build single lines up to the bytes of
 * the written file. The fixture starts each test with an analysed session and a folder of its own.
 * Most file tests then call BuildResultsSummary, which takes a snapshot of the results, and
 * WriteResultsFile, which combines that snapshot with the identification fields as they stand at
 * that moment. Anything that should reach the snapshot must therefore be set before the building.
 * Whole files are compared with stored fixtures byte for byte, while the line helpers are tested
 * without a session.
 */
#include "output/results_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "analysis/analysis_run.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "output/identification_lines.h"
#include "output/report_lines.h"
#include "output/results_table_lines.h"
#include "support/complete_run.h"
#include "support/point_texts.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::output {
namespace {

using model::TextKey;

// Binary mode keeps the CR LF pairs and the code page bytes as they are on disk. A file that
// cannot be opened gives an empty string, so a missing one shows up as a failed comparison.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build has to define QUENZO_FIXTURE_DIR as a string literal.
std::string Fixture(const char* name) {
  return ReadBytes(std::filesystem::path(QUENZO_FIXTURE_DIR) / name);
}

class ResultsReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillAnalysedRun(session_, desktop_);
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("results_report_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier process with the same id would spoil the check that nothing was
    // created, so it is emptied first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Several values have blanks at their ends and two have letters outside ASCII, so the comparison
  // with the fixture also covers how blanks and the file's code page are treated.
  void SetEveryIdentificationField() {
    const std::pair<TextKey, const char*> fields[] = {
        {TextKey::LUSTNO, "123"}, {TextKey::USTNO, " 456"},
        {TextKey::SITENAME, "  Corner Station "}, {TextKey::SITEADD, "12 Main Street"},
        {TextKey::SITECITY, "Springfield"}, {TextKey::SITESTATE, "IL"},
        {TextKey::SITEZIP, "62701"}, {TextKey::RPNAME, "Acme Oil Co."},
        {TextKey::RPADD, "1 Refinery Road"}, {TextKey::RPCITY, "Peoria"},
        {TextKey::RPSTATE, "IL"}, {TextKey::RPZIP, "61602"}, {TextKey::RPJOBNUM, "J-77 "},
        {TextKey::CFNAME, "Grundwasser & S\u00f6hne"}, {TextKey::CFADD, "9 Aquifer Lane"},
        {TextKey::CFCITY, "Urbana"}, {TextKey::CFSTATE, "IL"}, {TextKey::CFZIP, "61801"},
        {TextKey::CGWPNAME, "Pat M\u00fcller"}, {TextKey::CGWPNUM, "CGWP-1234"},
        {TextKey::WELLLABEL, "MW-3"}, {TextKey::TESTDATE, "5/6/2024"},
        {TextKey::TESTBY1, "A. Smith"}, {TextKey::TESTBY2, "B. Jones"},
        {TextKey::TESTBY3, "C. Wu"}, {TextKey::ANAYSBY, "D. Park"},
        {TextKey::SLUGVOLUME, " 1.5 "}};
    for (const auto& [key, text] : fields) session_.record.Text(key) = text;
  }

  // Drops the outcome of the writing. A failed write still shows, because the bytes read back will
  // not match what the test expects.
  std::string WriteAndRead(const std::string& name) {
    const std::string path = (folder_ / name).string();
    WriteResultsFile(session_, path);
    return ReadBytes(path);
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  std::filesystem::path folder_;
};

// The summary is built straight from the prepared analysis, without the checks a user's run goes
// through; the next test takes that longer way to the same fixture.
TEST_F(ResultsReportTest, CompleteRunFileMatchesTheHandWrittenOne) {
  BuildResultsSummary(session_);
  EXPECT_EQ(WriteAndRead("complete.res"), Fixture("complete_run.res"));
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(ResultsReportTest, CompleteRunThroughTheChecksGivesTheSameFile) {
  testing::FillCompleteRun(session_, desktop_);
  // Computing needs a prepared analysis, so anything but a fine outcome stops the test here
  // instead of causing a confusing difference in the file.
  ASSERT_EQ(quenzo::testing::Shown(desktop_, analysis::PrepareAnalysis(session_)).outcome.flag, model::kFine);
  actions::ClickComputeK(session_, desktop_);
  ASSERT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(WriteAndRead("checked.res"), Fixture("complete_run.res"));
}

TEST_F(ResultsReportTest, EveryIdentificationFieldAndAWrappingTimeText) {
  SetEveryIdentificationField();
  // The time text is longer than the fourteen characters that fit before the second column, so the
  // rest of its row moves to a new line. It has to be set before the summary is built, because the
  // table is taken then.
  testing::SetPointTexts(session_.analysis.recovery, 0, "0.5000000000000", "12");
  BuildResultsSummary(session_);
  EXPECT_EQ(WriteAndRead("identified.out"), Fixture("identified_run.res"));
}

// The table's rows skip the conversion when their texts are plain ASCII; a
// row whose texts are not must still come out in Windows-1252.
TEST_F(ResultsReportTest, ATableTextOutsideAsciiIsWrittenInTheFilesCodePage) {
  // In memory the half sign takes two bytes and the euro sign three; in Windows-1252 they become
  // the single bytes BD and 80.
  testing::SetPointTexts(session_.analysis.recovery, 1, "1\u00bd", "12\u20ac");
  BuildResultsSummary(session_);
  const std::string text = WriteAndRead("code_page.res");
  // The columns count the characters' bytes in memory, as they always have.
  const std::string row =
      "\r\n1\xBD" + std::string(11, ' ') + "12\x80" + std::string(15, ' ') + "Use";
  // The first text is 3 bytes in memory, so 11 blanks lead to column 15. The second is 5 bytes, so
  // 15 blanks lead to column 35. In the file the row is shorter by the bytes the conversion saves.
  EXPECT_NE(text.find(row), std::string::npos) << text;
  // C2 is the first byte of the half sign in UTF-8; finding it would mean that the text was
  // written unconverted.
  EXPECT_EQ(text.find('\xC2'), std::string::npos);
}

TEST_F(ResultsReportTest, IdentificationIsReadWhenWritingButResultsAreTheSnapshot) {
  BuildResultsSummary(session_);
  // Both fields change after the building. The site name is read from the record when the file is
  // written, so the new one appears; H comes from the summary, so its line still says 20 ft.
  session_.record.Text(TextKey::SITENAME) = "Later Site";
  session_.record.Text(TextKey::H) = "99";
  const std::string text = WriteAndRead("later.res");
  EXPECT_NE(text.find("SITE\r\nLater Site\r\n    \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nH: 20 ft\r\n"), std::string::npos);
}

TEST_F(ResultsReportTest, ReplacingALongerFileLeavesNothingOfIt) {
  BuildResultsSummary(session_);
  const std::filesystem::path path = folder_ / "old.res";
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the new file is written over it.
  std::ofstream(path, std::ios::binary) << std::string(10000, 'x');
  WriteResultsFile(session_, path.string());
  EXPECT_EQ(ReadBytes(path), Fixture("complete_run.res"));
}

TEST_F(ResultsReportTest, UnwritablePathReturnsTheFaultAndCreatesNothing) {
  BuildResultsSummary(session_);
  // The parent folder does not exist, which makes the write fail whatever rights the user running
  // the tests has.
  const std::filesystem::path path = folder_ / "missing" / "run.res";
  const model::Outcome written = WriteResultsFile(session_, path.string());
  EXPECT_EQ(written.flag, model::kError);
  EXPECT_FALSE(written.message.empty());
  EXPECT_TRUE(desktop_.Messages().empty()) << "the action shows it";
  EXPECT_FALSE(std::filesystem::exists(path));
  // An empty folder shows that the writer neither made the missing parent nor left a partial file
  // beside it.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// The record holds no identification here, so SITE, CLIENT and CONSULTANT are followed directly by
// their separators. The kinds are compared along with the texts, since the kind tells a printer
// how to place a line.
TEST_F(ResultsReportTest, EmptyIdentificationKeepsTheHeadingsAndSeparators) {
  BuildResultsSummary(session_);
  const std::vector<ReportLine> lines = ReportLines(session_.record, session_.summary);
  const std::string separator(kReportSeparator);
  const std::vector<ReportLine> expected_start = {
      {ReportLineKind::kTitle, "BOUWER-RICE SLUG TEST ANALYSIS"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kHeading, "SITE"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kHeading, "CLIENT"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kHeading, "CONSULTANT"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kHeading, "SLUG TEST"},
      {ReportLineKind::kConductivity, "Hydraulic Conductivity: 0.816 m/day"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kHeading, "WELL GEOMETRY"}};
  // Twelve lines are needed for the start, which is also enough for the seven taken from the end
  // further down.
  ASSERT_GE(lines.size(), expected_start.size());
  EXPECT_EQ(std::vector<ReportLine>(lines.begin(), lines.begin() + expected_start.size()),
            expected_start);
  // The lines that paper places on their own.
  const std::vector<ReportLine> expected_end = {
      {ReportLineKind::kFit, "Slope: -2.31e-2"},
      {ReportLineKind::kFit, "Intercept: 4.8"},
      {ReportLineKind::kSeparator, separator},
      {ReportLineKind::kTestDescription, "Slug Test Type: Rising head "},
      {ReportLineKind::kTestDescription, "Recovery Data Type: D: Depth to Groundwater "},
      {ReportLineKind::kTestDescription, "Static Water Level: 10 ft"},
      {ReportLineKind::kSeparator, separator}};
  EXPECT_EQ(std::vector<ReportLine>(lines.end() - expected_end.size(), lines.end()),
            expected_end);
}

// Runs without BuildResultsSummary, so the summary is still in its cleared state.
TEST_F(ResultsReportTest, EmptySummaryLinesAreWrittenAsEmptyLines) {
  // The cleared summary of a failed run: the results file writes what it holds.
  const std::string text = WriteAndRead("cleared.res");
  // After WELL GEOMETRY come three empty lines for H, Lw and Le, then two lines that join a pair
  // of empty texts and so keep just the comma and its blanks.
  EXPECT_NE(text.find("SLUG TEST\r\n\r\n    \r\nWELL GEOMETRY\r\n\r\n\r\n\r\n,  \r\n,  \r\n"),
            std::string::npos);
  // The cleared headings are "Time ", "Y" and "Fit Y". Five characters and 44 blanks put Y in
  // column 50, and 14 more blanks put Fit Y in column 65; the empty headings between them leave
  // blanks. No rows follow.
  EXPECT_TRUE(text.ends_with("    \r\nTime " + std::string(44, ' ') + "Y" + std::string(14, ' ') +
                             "Fit Y\r\n    \r\n"));
}

struct PlaceCase {
  const char* city;
  const char* state;
  const char* zip;
  const char* line;
};

// An empty state or zip takes its comma with it, but an empty city leaves the comma in front of
// what follows. Texts of blanks count as empty, and with all three empty the line is empty too.
TEST(IdentificationLinesTest, PlaceLine) {
  const PlaceCase cases[] = {
      {"Springfield", "IL", "62701", "Springfield, IL, 62701"},
      {"Springfield", "", "62701", "Springfield, 62701"},
      {"Springfield", " IL ", "", "Springfield, IL"},
      {"", "IL", "62701", ", IL, 62701"},
      {"", "", "62701", ", 62701"},
      {"  ", " ", "", ""},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PlaceLine(c.city, c.state, c.zip), c.line) << c.city << "|" << c.state;
  }
}

// Shared by the tests of the two helpers that join a pair of texts.
struct PairCase {
  const char* first;
  const char* second;
  const char* line;
};

// The wording depends on which numbers are there: the UST number has a colon when it stands alone
// and none when it follows the LUST number.
TEST(IdentificationLinesTest, RegistrationLine) {
  const PairCase cases[] = {
      {"123", "456", "LUST No. 123    UST Registration No. 456"},
      {"", "456", "UST Registration No.: 456"},
      {"123", "", "LUST No. 123"},
      {" ", " 456 ", "UST Registration No.: 456"},
      {"", "", ""},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(RegistrationLine(c.first, c.second), c.line) << c.first << "|" << c.second;
  }
}

// The comma appears just when both parts do, so a number without a name starts the text, unlike a
// place without a city.
TEST(IdentificationLinesTest, ProfessionalText) {
  const PairCase cases[] = {
      {"Pat Muller", "CGWP-1", "Pat Muller, CGWP-1"},
      {"Pat Muller", "", "Pat Muller"},
      {"", "CGWP-1", "CGWP-1"},
      {"", " ", ""},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(ProfessionalText(c.first, c.second), c.line) << c.first << "|" << c.second;
  }
}

// Empty or blank names are skipped wherever they stand, without leaving a doubled or leading
// comma.
TEST(IdentificationLinesTest, TestersText) {
  EXPECT_EQ(TestersText("A", "B", "C"), "A, B, C");
  EXPECT_EQ(TestersText("", "B", ""), "B");
  EXPECT_EQ(TestersText("", "B", "C"), "B, C");
  EXPECT_EQ(TestersText("A", " ", "C"), "A, C");
  EXPECT_EQ(TestersText("", "", ""), "");
}

TEST_F(ResultsReportTest, OptionalIdentificationLinesFollowTheirFields) {
  session_.record.Text(TextKey::USTNO) = "456";
  session_.record.Text(TextKey::SITESTATE) = "IL";
  session_.record.Text(TextKey::CGWPNUM) = "CGWP-1";
  session_.record.Text(TextKey::TESTBY2) = "B. Jones";
  // A label of blanks counts as empty, so no line for the well may appear under SLUG TEST.
  session_.record.Text(TextKey::WELLLABEL) = "   ";
  BuildResultsSummary(session_);
  std::vector<std::string> texts;
  for (const ReportLine& line : ReportLines(session_.record, session_.summary)) {
    texts.push_back(line.text);
  }
  const std::vector<std::string> expected = {
      "BOUWER-RICE SLUG TEST ANALYSIS", "    ",
      "SITE", ", IL", "UST Registration No.: 456", "    ",
      "CLIENT", "    ",
      "CONSULTANT", "Certified Groundwater Professional: CGWP-1", "    ",
      "SLUG TEST", "Hydraulic Conductivity: 0.816 m/day", "Field Testing by: B. Jones", "    ",
      "WELL GEOMETRY"};
  // Guards the iterator arithmetic below, which would run past the end of a shorter list.
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);
}

TEST(ColumnLinesTest, ItemsStartInTheirColumnsOrOnANewLine) {
  // The gaps show where the columns begin: 1, 15, 35, 50 and 65. For example, "a" and 13 blanks
  // fill 14 places, so "b" stands in column 15.
  EXPECT_EQ(ColumnLines({"a", "b", "c", "d", "e"}),
            std::vector<std::string>{std::string("a") + std::string(13, ' ') + "b" +
                                     std::string(19, ' ') + "c" + std::string(14, ' ') + "d" +
                                     std::string(14, ' ') + "e"});
  // Fourteen characters still leave column 15 free; fifteen do not.
  EXPECT_EQ(ColumnLines({"12345678901234", "b", "", "", ""})[0].substr(0, 15),
            "12345678901234b");
  // The second line is 14 blanks, "b" and 49 blanks, 64 characters in all, which ends just before
  // the empty item in column 65.
  EXPECT_EQ(ColumnLines({"123456789012345", "b", "", "", ""}),
            (std::vector<std::string>{"123456789012345",
                                      std::string(14, ' ') + "b" + std::string(49, ' ')}));
  // Blanks are written up to the last column even before empty items.
  EXPECT_EQ(ColumnLines({"", "", "", "", ""}), std::vector<std::string>{std::string(64, ' ')});
  // A long item may push several later ones onto new lines.
  const std::vector<std::string> long_level =
      ColumnLines({"t", std::string(40, 'L'), "Use", "y", "f"});
  // The forty characters start in column 15 and end in column 54, past the start of the third
  // column, so "Use" goes to a second line. The items after it find their columns free there, and
  // no third line is needed.
  ASSERT_EQ(long_level.size(), 2u);
  EXPECT_EQ(long_level[1], std::string(34, ' ') + "Use" + std::string(12, ' ') + "y" +
                               std::string(14, ' ') + "f");
}

}  // namespace
}  // namespace quenzo::output
