// The batch tool's outputs of all the files at once: the site's table as
// CSV, the summary of the clean tests, and the site's report as PDF.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_tool_fixture.h"
#include "model/conductivity_display.h"
#include "support/pdf_reading.h"

namespace quenzo::app {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kCompleteRun = std::string(QUENZO_EXAMPLES_DIR) + "/complete_run.qz2";

// A reader of CSV as spreadsheet programs write it: fields quoted or not,
// quotes doubled inside quoted ones, which may hold commas and line ends;
// rows ended by CR LF.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.back().push_back(std::move(field));
      field.clear();
      rows.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (rows.back().empty() && field.empty()) rows.pop_back();
  return rows;
}

class BatchSiteTest : public BatchToolFixture {
 protected:
  // A copy of the complete run with records replaced.
  std::string Variant(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& replacements) const {
    std::string text = Contents(kCompleteRun);
    for (const auto& [record, replacement] : replacements) {
      const std::size_t at = text.find(record);
      EXPECT_NE(at, std::string::npos) << record;
      text.replace(at, record.size(), replacement);
    }
    std::ofstream(In(name), std::ios::binary) << text;
    return In(name);
  }

  // A clean test of MW-1; one that stops at the well geometry; a site name
  // with an accent, a comma and a quote (written in Windows-1252, quotes
  // doubled) and a well name with a comma and quotes; and a second test of
  // that well, K three times the first's: the factor-2 warning.
  std::vector<std::string> Site() const {
    const std::pair<std::string, std::string> kWell2 = {"\"MW-1\"", "\"MW-2, \"\"east\"\"\""};
    return {kCompleteRun, Variant("no_le.qz2", {{"\"LE\",\"5\"", "\"LE\",\"\""}}),
            Variant("accent.qz2",
                    {kWell2,
                     {"Example Service Station", "Caf\xe9 \"\"Nord\"\", Lyon"},
                     {"\"1\",\"11\"", "\"1\",\"11.5\""},
                     {"\"1.5\",\"10.5\"", "\"1.5\",\"11.2\""}}),
            Variant("fast.qz2",
                    {kWell2, {"\"1\",\"11\"", "\"1\",\"10.3\""}, {"\"1.5\",\"10.5\"", "\"1.5\",\"10.05\""}})};
  }

};

TEST_F(BatchSiteTest, TheTableReadsBackWithTheSameFieldsAndTheSameDoubles) {
  const std::vector<std::string> files = Site();
  std::vector<std::string> arguments = {"--json", "--stats", "--table", In("site.csv")};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const ToolRun run = Run(arguments);
  EXPECT_EQ(run.status, 1);  // the run without Le
  const std::vector<std::string> json = Lines(run.out);
  ASSERT_EQ(json.size(), files.size() + 1);

  const std::string csv = Contents(In("site.csv"));
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
  // Every line ends in CR LF, and none is left open.
  EXPECT_EQ(std::regex_search(csv, std::regex("[^\r]\n")), false);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
  const auto rows = ReadCsv(csv.substr(3));
  ASSERT_EQ(rows.size(), files.size() + 1);
  EXPECT_THAT(rows[0],
              ElementsAre("file", "site name", "well", "test date", "slug test type",
                          "water level measurement", "K", "K (cm/s)", "K units", "n used",
                          "r\u00b2", "95 % fit interval low", "95 % fit interval high",
                          "coefficients", "band", "H0", "clean", "message"));
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    const std::vector<std::string>& row = rows[i + 1];
    ASSERT_EQ(row.size(), rows[0].size());
    EXPECT_EQ(row[0], files[i]);
    EXPECT_EQ(row[8], "m/day");
    EXPECT_EQ(row[13], "tables");
    if (i == 1) {
      // Stopped before K: its row, K empty and its message.
      EXPECT_THAT(std::vector<std::string>(row.begin() + 6, row.end()),
                  ElementsAre("", "", "m/day", "", "", "", "", "tables", "", "", "no",
                              "Well Geometry: Le must have a value."));
      continue;
    }
    EXPECT_EQ(row[16], "yes");
    EXPECT_EQ(row[17], "");
    EXPECT_EQ(row[9], "3");
    // The very doubles of the run: K in cm/s as the JSON has it, and in
    // m/day as the program converts it.
    const double k_cm_per_s = JsonNumberOf(json[i], "k_cm_per_s");
    EXPECT_EQ(std::strtod(row[7].c_str(), nullptr), k_cm_per_s);
    EXPECT_EQ(std::strtod(row[6].c_str(), nullptr),
              model::ConductivityInUnits(k_cm_per_s, model::LengthUnit::kMetres,
                                         model::TimeUnit::kDays));
    EXPECT_EQ(std::strtod(row[10].c_str(), nullptr), JsonNumberOf(json[i], "r_squared"));
    EXPECT_EQ(std::strtod(row[11].c_str(), nullptr),
              model::ConductivityInUnits(JsonNumberOf(json[i], "k_low_cm_per_s"),
                                         model::LengthUnit::kMetres, model::TimeUnit::kDays));
  }
  EXPECT_EQ(rows[1][1], "Example Service Station");
  EXPECT_EQ(rows[1][2], "MW-1");
  EXPECT_EQ(rows[1][3], "05/14/2024");
  EXPECT_EQ(rows[1][4], "Rising head");
  EXPECT_EQ(rows[1][5], "D: Depth to Groundwater");
  EXPECT_EQ(rows[3][1], "Caf\u00e9 \"Nord\", Lyon");
  EXPECT_EQ(rows[3][2], "MW-2, \"east\"");
  EXPECT_THAT(csv, HasSubstr(",\"Caf\u00e9 \"\"Nord\"\", Lyon\",\"MW-2, \"\"east\"\"\","));
}

TEST_F(BatchSiteTest, TheSummaryGivesTheGeometricMeansAndNamesAWellOfTestsTooFarApart) {
  const std::vector<std::string> files = Site();
  std::vector<std::string> arguments = {"--json", "--k-units", "ft/day", "--table",
                                        In("site.csv")};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const ToolRun json_run = Run(arguments);
  const std::vector<std::string> json = Lines(json_run.out);
  ASSERT_EQ(json.size(), files.size() + 1);
  double k[4];
  for (const int i : {0, 2, 3}) {
    k[i] = model::ConductivityInUnits(JsonNumberOf(json[i], "k_cm_per_s"),
                                      model::LengthUnit::kFeet, model::TimeUnit::kDays);
  }
  ASSERT_GT(k[3], 2 * k[2]);
  const std::string& summary = json.back();
  EXPECT_THAT(summary, ::testing::StartsWith("{\"summary\":true,\"tests\":4,\"count\":3,"
                                             "\"k_units\":\"ft/day\",\"geometric_mean\":"));
  EXPECT_NEAR(JsonNumberOf(summary, "geometric_mean"), std::cbrt(k[0] * k[2] * k[3]), 1e-15);
  EXPECT_EQ(JsonNumberOf(summary, "min"), k[2]);
  EXPECT_EQ(JsonNumberOf(summary, "max"), k[3]);
  const std::size_t well = summary.find("\"wells\":[{\"well\":\"MW-2, \\\"east\\\"\",\"count\":2,");
  ASSERT_NE(well, std::string::npos) << summary;
  EXPECT_NEAR(JsonNumberOf(summary.substr(well), "geometric_mean"), std::sqrt(k[2] * k[3]), 1e-15);
  EXPECT_THAT(summary, HasSubstr("\"spread\":true}],\"warnings\":[\"Well MW-2, \\\"east\\\": the K "
                                 "of its tests differ by more than a factor of 2 ("));

  // In text, after the files' lines; MW-1 has one clean test and no mean.
  // By hand: K 2.68, 0.987 and 7.12 ft/day; (2.68 · 0.987 · 7.12)^(1/3) =
  // 2.66, and (0.987 · 7.12)^(1/2) = 2.65.
  arguments.erase(arguments.begin());
  const ToolRun text = Run(arguments);
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(lines.size(), files.size() + 4);
  EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()),
              ElementsAre("Clean tests: 3 of 4",
                          "Geometric mean of K: 2.66 ft/day, from 0.987 to 7.12 ft/day",
                          "Well MW-2, \"east\": geometric mean of K 2.65 ft/day over 2 tests",
                          "Warning: Well MW-2, \"east\": the K of its tests differ by more than a "
                          "factor of 2 (0.987 to 7.12 ft/day); look again at both tests."));
  EXPECT_EQ(text.status, json_run.status);
}

TEST_F(BatchSiteTest, TheSiteReportNumbersEveryPageAndItsContentsFindEachTest) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "no pdftotext";
  const std::vector<std::string> files = Site();
  std::vector<std::string> arguments = {"--site-report", In("site.pdf")};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const ToolRun run = Run(arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, Not(HasSubstr("site.pdf")));
  // The first page, then three pages (the report's two and the plot page)
  // for each of the three clean tests.
  const int pages = testing::PdfPageCount(In("site.pdf"));
  ASSERT_EQ(pages, 10);
  const std::string text = testing::PdfLayoutText(In("site.pdf"));
  std::vector<std::string> page_texts;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) page_texts.push_back(page);
  ASSERT_EQ(static_cast<int>(page_texts.size()), pages);
  std::vector<int> report_starts;
  for (int page = 1; page <= pages; ++page) {
    EXPECT_THAT(page_texts[page - 1], HasSubstr("Page " + std::to_string(page) + " of 10"));
    if (page_texts[page - 1].find("BOUWER-RICE SLUG TEST ANALYSIS") != std::string::npos) {
      report_starts.push_back(page);
    }
  }
  EXPECT_THAT(report_starts, ElementsAre(2, 5, 8));
  testing::ExpectInOrder(page_texts[0],
                         {"SUMMARY OF SLUG TESTS", "Example Service Station", "Well", "Clean",
                          "MW-1", "0.816", "yes", "no", "SUMMARY", "Clean tests: 3 of 4",
                          "CONTENTS"});
  // An entry's page number ends its first line, which a long path may
  // leave for the next.
  const std::regex entry("  +([0-9]+)\n");
  std::vector<int> contents;
  const std::string& first = page_texts[0];
  for (auto it = std::sregex_iterator(first.begin() + first.find("CONTENTS"), first.end(), entry);
       it != std::sregex_iterator(); ++it) {
    contents.push_back(std::stoi((*it)[1]));
  }
  EXPECT_EQ(contents, report_starts);
  // The test pages are those of --report, page numbers aside.
  EXPECT_THAT(page_texts[1], HasSubstr("Hydraulic Conductivity: 0.816 m/day"));
}

TEST_F(BatchSiteTest, OutputsThatCannotBeWrittenAreRefusedOrSaySo) {
  fs::create_directories(In("folder"));
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case usage_errors[] = {
      {{"--table", In("folder")}, "--table " },
      {{"--site-report", In("site.txt")}, "the name must end in .pdf"},
      {{"--table", kCompleteRun}, "--table would replace the input"},
      {{"--table", In("a.pdf"), "--site-report", In("a.pdf")}, "--table and --site-report would both write"},
  };
  for (const Case& each : usage_errors) {
    std::vector<std::string> arguments = each.arguments;
    arguments.push_back(kCompleteRun);
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << each.error;
    EXPECT_THAT(run.err, HasSubstr(each.error));
    EXPECT_EQ(run.out, "");
  }
  // A table in a folder that is not there: the runs and the summary as
  // ever, the fault on standard error, and exit status 1.
  const std::string missing = In("gone/site.csv");
  const ToolRun run = Run({"--table", missing, kCompleteRun});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("Clean tests: 1 of 1"));
  EXPECT_THAT(run.err, ::testing::MatchesRegex(missing + ": [0-9]+ .+\n"));
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace quenzo::app
