#include "app/batch_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "analysis/fitted_coefficients.h"
#include "app/batch_tool_fixture.h"
#include "app/json_object.h"
#include "checks/change_in_head.h"
#include "render/drawing_file.h"
#include "render/gui_application.h"
#include "render/pdf_printer.h"
#include "support/pdf_reading.h"

namespace quenzo::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kExamples = QUENZO_EXAMPLES_DIR;
const std::string kCompleteRun = kExamples + "/complete_run.qz2";
const std::string kOlderInput = kExamples + "/older_input.in";
const std::string kCompleteK = "Hydraulic Conductivity: 0.816 m/day";
const std::string kWeird =
    "Slope is >=0. Invalid result. Y used for best fit is flat or increasing with time.";

class BatchToolTest : public BatchToolFixture {
 protected:
  // A copy of the complete run with one record replaced.
  std::string CompleteRunWith(const std::string& name, const std::string& record,
                              const std::string& replacement) const {
    std::string text = Contents(kCompleteRun);
    const std::size_t at = text.find(record);
    EXPECT_NE(at, std::string::npos) << record;
    text.replace(at, record.size(), replacement);
    std::ofstream(In(name), std::ios::binary) << text;
    return In(name);
  }

  // Copies of the examples and of runs that fail in different ways, each
  // under a name of its own so that a folder can take their outputs.
  std::vector<std::string> MixedFiles(int rounds) const {
    const std::string older = Contents(kOlderInput);
    const std::string complete = Contents(kCompleteRun);
    auto variant = [&](const std::string& record, const std::string& replacement) {
      std::string text = complete;
      text.replace(text.find(record), record.size(), replacement);
      return text;
    };
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"complete.qz2", complete},
        {"older.in", older},
        {"no_le.qz2", variant("\"LE\",\"5\"", "\"LE\",\"\"")},
        {"rising.qz2", variant("\"0.5\",\"12\"", "\"0.5\",\"10.2\"")},
        {"notes.txt", "just some notes\n"},
    };
    std::vector<std::string> files;
    for (int round = 0; round < rounds; ++round) {
      for (const auto& [name, text] : kinds) {
        files.push_back(In(std::to_string(round) + "_" + name));
        std::ofstream(files.back(), std::ios::binary) << text;
      }
    }
    return files;
  }

};

TEST_F(BatchToolTest, ComputesKOfBothExamples) {
  const ToolRun run = Run({kCompleteRun, kOlderInput});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            kCompleteRun + ": " + kCompleteK + "\n" + kOlderInput + ": " + kCompleteK + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(BatchToolTest, JsonGivesEveryValueOfTheRunOnOneLine) {
  const ToolRun run = Run({"--json", kCompleteRun, kOlderInput});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::string& json = lines[0];

  const std::vector<std::string> keys = {
      "file",      "ok",         "message",    "messages",   "k_cm_per_s", "k_text",
      "k_units",   "k_line",     "slope",      "intercept",  "le_rw",      "a",
      "b",         "c",          "ln_re_rw",   "points",     "points_used", "y_texts",
      "x_max",     "y_axis_min", "y_axis_max", "marks",      "warnings"};
  std::vector<std::string> found;
  const std::regex key_pattern("[{,]\"([a-z_0-9]+)\":");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), key_pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1]);
  }
  EXPECT_EQ(found, keys);

  EXPECT_THAT(json, StartsWith("{\"file\":\"" + kCompleteRun +
                                 "\",\"ok\":true,\"message\":null,\"messages\":[],"));
  EXPECT_THAT(json, HasSubstr("\"k_text\":\"0.816\",\"k_units\":\"m/day\",\"k_line\":\"" +
                              kCompleteK + "\""));
  EXPECT_THAT(json, HasSubstr("\"points\":3,\"points_used\":3,\"y_texts\":[\"2\",\"1\",\"0.5\"]"));
  EXPECT_THAT(json, HasSubstr("\"x_max\":1.5,\"y_axis_min\":0.1,\"y_axis_max\":10,"
                              "\"marks\":[\"Use\",\"Use\",\"Use\"],\"warnings\":[]}"));
  EXPECT_NEAR(JsonNumberOf(json, "k_cm_per_s"), 9.4453e-4, 1e-8);
  EXPECT_NEAR(JsonNumberOf(json, "slope"), -0.0231049, 1e-7);
  EXPECT_NEAR(JsonNumberOf(json, "intercept"), 4.80337, 1e-5);
  EXPECT_EQ(JsonNumberOf(json, "le_rw"), 15);
  EXPECT_EQ(JsonNumberOf(json, "a"), 2);
  EXPECT_NEAR(JsonNumberOf(json, "b"), 0.26914, 1e-5);
  EXPECT_NEAR(JsonNumberOf(json, "c"), 1.25573, 1e-5);
  EXPECT_NEAR(JsonNumberOf(json, "ln_re_rw"), 1.93134, 1e-5);

  // The older file's fourth reading has a weight below 1.
  EXPECT_THAT(lines[1], HasSubstr("\"ok\":true"));
  EXPECT_THAT(lines[1], HasSubstr("\"points\":4,\"points_used\":3,"
                                  "\"y_texts\":[\"2\",\"1\",\"0.5\",\"0.45\"]"));
  EXPECT_THAT(lines[1], HasSubstr("\"marks\":[\"Use\",\"Use\",\"Use\",\"Ignore\"]"));
}

TEST_F(BatchToolTest, KUnitsReplaceTheSavedOnes) {
  const ToolRun run = Run({"--k-units", "ft/day", kCompleteRun});
  EXPECT_EQ(run.status, 0) << run.err;
  // 9.4453e-4 cm/s × 86400 s/day / 30.48 cm/ft.
  EXPECT_EQ(run.out, kCompleteRun + ": Hydraulic Conductivity: 2.68 ft/day\n");
  const ToolRun json = Run({"--json", "--k-units=cm/sec", kCompleteRun});
  EXPECT_THAT(json.out, HasSubstr("\"k_text\":\"9.45e-4\",\"k_units\":\"cm/sec\""));
}

TEST_F(BatchToolTest, AFailedRunGivesItsMessageAndTheToolGoesOn) {
  const std::string no_le = CompleteRunWith("no_le.qz2", "\"LE\",\"5\"", "\"LE\",\"\"");
  const std::string bad_reading =
      CompleteRunWith("bad_reading.qz2", "\"1\",\"11\"", "\"1\",\"eleven\"");
  const std::string missing = In("missing.qz2");
  std::ofstream(In("notes.txt")) << "just some notes\n";

  const ToolRun run = Run({no_le, kCompleteRun, missing, In("notes.txt")});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> expected = {
      no_le + ": Well Geometry: Le must have a value.",
      kCompleteRun + ": " + kCompleteK,
      missing + ": 53 File not found",
      In("notes.txt") + ": The file selected does not appear to be a QUENZO input file.",
  };
  EXPECT_EQ(Lines(run.out), expected);
  // Every box shown is a line on standard error.
  EXPECT_EQ(Lines(run.err), (std::vector<std::string>{expected[0], expected[2], expected[3]}));

  const ToolRun reading = Run({bad_reading});
  EXPECT_EQ(reading.status, 1);
  EXPECT_EQ(reading.out, bad_reading +
                             ": Recovery data in row 2 cannot be evaluated as a number. Please "
                             "re-enter.\n");

  const ToolRun json = Run({"--json", no_le});
  EXPECT_EQ(json.status, 1);
  EXPECT_THAT(json.out, HasSubstr("\"ok\":false,\"message\":\"Well Geometry: Le must have a "
                                  "value.\",\"messages\":[\"Well Geometry: Le must have a "
                                  "value.\"],\"k_cm_per_s\":null"));
  EXPECT_THAT(json.out, HasSubstr("\"points\":null"));
}

TEST_F(BatchToolTest, AKThatIsNoResultIsReportedWithItsWarning) {
  // Y of 0.2, 1, 0.5: the fitted line rises.
  const std::string rising = CompleteRunWith("rising.qz2", "\"0.5\",\"12\"", "\"0.5\",\"10.2\"");
  // The plot file is drawn without its own box: the warning is shown once.
  const ToolRun run = Run({"--plot", In("rising.png"), rising});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(Contents(In("rising.png")), StartsWith("\x89PNG"));
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], StartsWith(rising + ": Hydraulic Conductivity: -"));
  EXPECT_EQ(lines[1], rising + ": " + kWeird);
  EXPECT_EQ(run.err, rising + ": WEIRD RESULT: " + kWeird + "\n");

  const ToolRun json = Run({"--json", rising});
  EXPECT_THAT(json.out, HasSubstr("\"ok\":false,\"message\":\"" + kWeird + "\""));
  EXPECT_GT(JsonNumberOf(json.out, "slope"), 0);
}

// Runs that once passed for results: each now ends not clean, with the
// message that says why, on standard output and on standard error.
TEST_F(BatchToolTest, AKThatIsNoResultOrARunWithReadErrorsIsNotClean) {
  const std::string kReadings =
      "\"DATAPOINT\",\"0.5\",\"12\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"11\"\r\n"
      "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"";
  const std::string kGeometry =
      "The well geometry gives ln(Re/rw) <= 0, so K cannot be computed. Check that Lw is larger "
      "than rw and that H, Lw and dw are in the right units.";
  const std::string kNotShown = "K is zero or too small to show in these units.";
  struct Case {
    const char* name;
    std::string record, replacement;
    std::vector<std::string> out, err;
  };
  const std::vector<Case> cases = {
      // Lw of 10 cm is below rw of 10.16 cm.
      {"lw_below_rw.qz2", "\"VERMEASUNITS\",\"ft\",1", "\"VERMEASUNITS\",\"cm\",2",
       {kGeometry}, {kGeometry}},
      {"flat.qz2", kReadings,
       "\"DATAPOINT\",\"0.5\",\"11\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"11\"\r\n"
       "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"11\"",
       {"Hydraulic Conductivity: 0.00e+0 m/day", kWeird}, {"WEIRD RESULT: " + kWeird}},
      // rc² underflows to 0.
      {"tiny_casing.qz2", "\"DC\",\"2\"", "\"DC\",\"1e-320\"",
       {"Hydraulic Conductivity: 0.00e+0 m/day", kNotShown}, {kNotShown}},
      // Read on as Open does: K with the time unit left at sec.
      {"bad_index.qz2", "\"TIMEUNITS\",\"min\",1", "\"TIMEUNITS\",\"min\",7",
       {"Hydraulic Conductivity: 49.0 m/day", "5 Invalid procedure call or argument"},
       {"5 Invalid procedure call or argument"}},
      {"text_number.qz2", "\"PICSELECT\",1", "\"PICSELECT\",one",
       {kCompleteK, "13 Type mismatch"}, {"13 Type mismatch"}},
      {"cut_record.qz2", "\"END OF FILE\"\r\n", "\"LSWEIGHT\",",
       {kCompleteK, "62 Input past end of file"}, {"62 Input past end of file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = CompleteRunWith(c.name, c.record, c.replacement);
    const ToolRun run = Run({file});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> out, err;
    for (const std::string& line : c.out) out.push_back(file + ": " + line);
    for (const std::string& line : c.err) err.push_back(file + ": " + line);
    EXPECT_EQ(Lines(run.out), out);
    EXPECT_EQ(Lines(run.err), err);

    const ToolRun json = Run({"--json", file});
    EXPECT_EQ(json.status, 1);
    EXPECT_THAT(json.out, HasSubstr("\"ok\":false,\"message\":\"" + c.out.back() + "\""));
  }
  const ToolRun json = Run({"--json", In("bad_index.qz2")});
  EXPECT_THAT(json.out, HasSubstr("\"messages\":[\"5 Invalid procedure call or argument\"],"));
  EXPECT_THAT(json.out, HasSubstr("\"k_text\":\"49.0\""));
}

// Saving onto the file that was opened keeps its readings when a list has
// no selection; the file reopens the same.
TEST_F(BatchToolTest, AProjectWithoutAMeasurementMethodSavesOverItselfWhole) {
  const std::string file =
      CompleteRunWith("no_method.qz2", "\"D: Depth to Groundwater \",0", "\"\",-1");
  const std::string before = Contents(file);
  const ToolRun first = Run({"--json", "--save", file, file});
  EXPECT_EQ(Contents(file), before);
  const ToolRun second = Run({"--json", file});
  EXPECT_EQ(second.out, first.out);
  EXPECT_THAT(second.out, HasSubstr("\"points\":3,"));
}

TEST_F(BatchToolTest, TooFewUsedPointsStopTheRun) {
  const std::string ignored = CompleteRunWith("ignored.qz2", "\"END OF FILE\"",
                                              "\"LSWEIGHT\",\"0.512\"\r\n\"LSWEIGHT\",\"111\"");
  const ToolRun run = Run({"--json", ignored});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("\"message\":\"Less than 2 valid (Y>0) data points have been "
                                 "selected (Use) for parameter estimation. Hydraulic "
                                 "conductivity cannot be estimated.\""));
  EXPECT_THAT(run.out, HasSubstr("\"k_line\":null"));
  EXPECT_THAT(run.out, HasSubstr("\"points_used\":1"));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Ignore\",\"Ignore\",\"Use\"]"));
}

TEST_F(BatchToolTest, WarningsTheDesktopWouldNotShowAreInTheJson) {
  // A reading above the pre-slug level gives Y < 0 on a rising-head test,
  // and Le of 0.1 ft is below the tables' smallest Le/rw.
  std::string text = Contents(kCompleteRun);
  text.replace(text.find("\"LE\",\"5\""), 8, "\"LE\",\"0.1\"");
  text.replace(text.find("\"END OF FILE\""), 13,
               "\"RECDATA\",\"DATAPOINT\",\"2\",\"9\"\r\n\"END OF FILE\"");
  std::ofstream(In("warnings.qz2"), std::ios::binary) << text;
  const ToolRun run = Run({"--json", In("warnings.qz2")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("\"warnings\":[\"Y values <= 0 are present. This is OK, butY values <=0 "
                        "cannot be used"));
  EXPECT_THAT(run.out, HasSubstr("\",\"Le/rw ratio is smaller than smallest value in "
                                 "Bouwer-Rice paper. Smallest values for A, B and C given by "
                                 "Bouwer-Rice are being used.\"]}"));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Use\",\"Use\",\"Use\",\"Ignore\"]"));

  // The text lines have no room for them: they go to standard error.
  const ToolRun text_run = Run({In("warnings.qz2")});
  EXPECT_EQ(text_run.status, 0) << text_run.err;
  EXPECT_EQ(Lines(text_run.err), (std::vector<std::string>{
                                 In("warnings.qz2") + ": " + std::string(checks::kYWarning),
                                 In("warnings.qz2") +
                                     ": Le/rw ratio is smaller than smallest value in Bouwer-Rice "
                                     "paper. Smallest values for A, B and C given by Bouwer-Rice "
                                     "are being used."}));
}

TEST_F(BatchToolTest, WritesTheResultsThePlotAndTheProject) {
  const ToolRun run = Run(
      {"--results", In("run.res"), "--plot", In("run.png"), "--save", In("run.qz2"), kCompleteRun});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(Contents(In("run.res")), HasSubstr("\r\nSLUG TEST\r\n" + kCompleteK + "\r\n"));
  EXPECT_THAT(Contents(In("run.png")), StartsWith("\x89PNG\r\n\x1A\n"));
  // Saved as Save writes it: the hand-written example is in that form.
  EXPECT_EQ(Contents(In("run.qz2")), Contents(kCompleteRun));

  for (const char* name : {"run.svg", "run.pdf"}) {
    EXPECT_EQ(Run({"--plot", In(name), kCompleteRun}).status, 0) << name;
  }
  EXPECT_THAT(Contents(In("run.svg")), HasSubstr("<svg"));
  EXPECT_THAT(Contents(In("run.pdf")), StartsWith("%PDF-"));
}

TEST_F(BatchToolTest, TheReportIsThePrintedReportAndPlotPageInOnePdf) {
  if (!quenzo::testing::HavePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
  const ToolRun run = Run({"--report", In("run.pdf"), kCompleteRun});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The report's two pages, then the plot's.
  EXPECT_EQ(quenzo::testing::PdfPageCount(In("run.pdf")), 3);
  const std::string text = quenzo::testing::PdfLayoutText(In("run.pdf"));
  quenzo::testing::ExpectInOrder(
      text, {"BOUWER-RICE SLUG TEST ANALYSIS", kCompleteK.c_str(), "LEAST SQUARES BEST FIT", "\f",
             "Slug Test Type: Rising head", "Fit Criteria", "Use", "\f", "Time (min)",
             "LUST No.:", kCompleteK.c_str(), "Slug Test Date:", "CGWP:", "\f"});
  EXPECT_EQ(text.find("\f", text.rfind("CGWP:")) + 1, text.size());
}

TEST_F(BatchToolTest, SavesAnOlderInputFileAsAProjectThatReopensTheSame) {
  const std::string saved = In("older.qz2");
  ASSERT_EQ(Run({"--save", saved, kOlderInput}).status, 0);
  const std::string project = Contents(saved);
  EXPECT_THAT(project, StartsWith("\"QUENZO PROJECT FILE\"\r\n\"VERSION\",\"3.0\"\r\n"));
  EXPECT_THAT(project, HasSubstr("\r\n\"LSWEIGHT\",\"20.45\"\r\n"));

  const ToolRun older = Run({"--json", kOlderInput});
  const ToolRun reopened = Run({"--json", saved});
  EXPECT_EQ(reopened.status, 0) << reopened.err;
  // Everything but the file's name is the same.
  const std::size_t after_name = older.out.find("\"ok\"");
  EXPECT_EQ(reopened.out.substr(reopened.out.find("\"ok\"")), older.out.substr(after_name));
}

TEST_F(BatchToolTest, AFolderTakesTheOutputsOfSeveralFiles) {
  fs::create_directories(In("out"));
  const ToolRun run = Run({"--results", In("out"), "--plot", In("out"), "--report", In("out"),
                           "--save", In("out"), kCompleteRun, kOlderInput});
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* name :
       {"complete_run.res", "complete_run.png", "complete_run.pdf", "complete_run.qz2",
        "older_input.res", "older_input.png", "older_input.pdf", "older_input.qz2"}) {
    EXPECT_GT(fs::file_size(In("out/") + name), 0u) << name;
  }
}

// The results file and the plot are written at once; their messages still
// come in that order, and a failed one keeps the other from nothing.
TEST_F(BatchToolTest, TheResultsAndThePlotFailingTellItInTheirOrder) {
  std::ofstream(In("a-file"), std::ios::binary) << "not a folder";
  for (int round = 0; round < 5; ++round) {
    const ToolRun both = Run({"--results", In("a-file/run.res"), "--plot",
                              In("no-such-folder/run.png"), kCompleteRun});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(both.err, kCompleteRun + ": " + In("a-file/run.res") +
                            ": 75 Path/File access error\n" + kCompleteRun + ": " +
                            In("no-such-folder/run.png") + ": 53 File not found\n");
  }
  const ToolRun plot_only_fails =
      Run({"--results", In("run.res"), "--plot", In("no-such-folder/run.png"), kCompleteRun});
  EXPECT_EQ(plot_only_fails.status, 1);
  EXPECT_THAT(Contents(In("run.res")), HasSubstr("\r\nSLUG TEST\r\n" + kCompleteK + "\r\n"));
  const ToolRun results_only_fail =
      Run({"--results", In("a-file/run.res"), "--plot", In("run.png"), kCompleteRun});
  EXPECT_EQ(results_only_fail.status, 1);
  EXPECT_THAT(Contents(In("run.png")), StartsWith("\x89PNG\r\n\x1A\n"));
}

// The message of an output that cannot be written names that file: every
// line of the run already names the input.
TEST_F(BatchToolTest, AnOutputThatCannotBeWrittenMakesTheRunUncleanAndIsNamed) {
  const std::string read_only = In("read-only.qz2");
  std::ofstream(read_only, std::ios::binary) << "kept";
  fs::permissions(read_only, fs::perms::owner_read);
  const struct {
    const char* option;
    std::string path;
    const char* message;
  } cases[] = {
      {"--results", In("no-such-folder/run.res"), "53 File not found"},
      {"--report", In("no-such-folder/run.pdf"), "53 File not found"},
      {"--save", read_only, "70 Permission denied"},
  };
  for (const auto& [option, path, message] : cases) {
    const ToolRun run = Run({option, path, kCompleteRun});
    EXPECT_EQ(run.status, 1) << option;
    const std::string named = kCompleteRun + ": " + path + ": " + message;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{kCompleteRun + ": " + kCompleteK, named}))
        << option;
    EXPECT_EQ(Lines(run.err), std::vector<std::string>{named}) << option;
    const ToolRun json = Run({"--json", option, path, kCompleteRun});
    EXPECT_THAT(json.out, HasSubstr("\"message\":\"" + path + ": " + message + "\""));
  }
  EXPECT_FALSE(fs::exists(In("no-such-folder")));
  EXPECT_EQ(Contents(read_only), "kept");
}

TEST_F(BatchToolTest, ManyJobsGiveTheReportOfOne) {
  const std::vector<std::string> files = MixedFiles(6);
  auto run_with = [&](const std::string& jobs, const std::string& out) {
    fs::create_directories(In(out));
    std::vector<std::string> arguments = {"--jobs", jobs, "--results", In(out), "--plot", In(out)};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return Run(arguments);
  };
  const ToolRun one = run_with("1", "one");
  const ToolRun many = run_with("8", "many");
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(many.status, one.status);
  EXPECT_EQ(many.out, one.out);
  EXPECT_EQ(many.err, one.err);
  EXPECT_EQ(Lines(one.out).size(), 36u);  // the weird result has two lines
  for (const auto& entry : fs::directory_iterator(In("one"))) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(Contents(In("many/" + name)), Contents(entry.path().string())) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(In("many")), fs::directory_iterator()),
            std::distance(fs::directory_iterator(In("one")), fs::directory_iterator()));

  const ToolRun json_one = Run({"--json", "--jobs", "1", files[0], files[1], files[2]});
  const ToolRun json_many = Run({"--json", "--jobs=3", files[0], files[1], files[2]});
  EXPECT_EQ(json_many.out, json_one.out);
}

TEST_F(BatchToolTest, AProgressLineOnATerminalLeavesTheSameLines) {
  const std::vector<std::string> files = MixedFiles(25);  // a long run: 125 files
  const ToolRun plain = Run(files);
  const ToolRun shown = Run(files, true, true);
  EXPECT_EQ(shown.out, plain.out);
  EXPECT_EQ(shown.status, plain.status);
  EXPECT_THAT(shown.err, HasSubstr("quenzo-batch: 1 of 125 files done, about "));
  EXPECT_EQ(plain.err.find('\r'), std::string::npos);
  // Every drawing of the line and every erasure starts and ends with a
  // carriage return and stays on its line.
  EXPECT_EQ(std::regex_replace(shown.err, std::regex("\r[^\r\n]*\r"), ""), plain.err);

  const ToolRun short_run = Run({kCompleteRun, kOlderInput}, true, true);
  EXPECT_EQ(short_run.err, "");
}

// What the progress line of a large file shows comes from the run itself:
// every byte of the file read, and then the step it is at.
TEST_F(BatchToolTest, ARunNotesTheBytesItReadAndItsSteps) {
  for (const std::string& file : {kCompleteRun, kOlderInput}) {
    RunProgress progress;
    const BatchRun run =
        RunBatchFile(file, {}, {.save_path = In("saved.qz2")}, {}, {}, progress);
    EXPECT_TRUE(run.Clean()) << file;
    EXPECT_EQ(progress.bytes_read.load(), fs::file_size(file)) << file;
    EXPECT_EQ(progress.step.load(), RunProgress::Step::kSaving) << file;
  }
}

TEST_F(BatchToolTest, UsageErrorsExitWithTwoAndTouchNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--frobnicate", kCompleteRun},
      {"--k-units", "parsec/day", kCompleteRun},
      {"--plot", In("plot.gif"), kCompleteRun},
      {"--report", In("report.png"), kCompleteRun},
      {"--report", In("run.pdf"), "--plot", In("run.pdf"), kCompleteRun},
      {"--save", In("not-a-folder"), kCompleteRun, kOlderInput},
      {"--results", kOlderInput, kCompleteRun, kOlderInput},
      {"--results", kCompleteRun, kCompleteRun},
  };
  const std::string before = Contents(kCompleteRun);
  for (const auto& arguments : cases) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    // One line saying what was wrong, and where the help is.
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_THAT(lines[0], StartsWith("quenzo-batch: "));
    EXPECT_EQ(lines[1], "Try 'quenzo-batch --help'.");
  }
  EXPECT_EQ(Contents(kCompleteRun), before);
  EXPECT_TRUE(fs::is_empty(folder_));

  for (const char* option : {"--plot", "--report"}) {
    const ToolRun no_qt = Run({option, In("plot.pdf"), kCompleteRun}, false);
    EXPECT_EQ(no_qt.status, 2);
    EXPECT_THAT(no_qt.err, HasSubstr(std::string(option) + " needs Qt"));
  }

  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, StartsWith("usage: quenzo-batch [--json] [--k-units LEN/TIME]"));
  EXPECT_EQ(help.err, "");

  // The version is the project's, the one the package and the window show.
  const ToolRun version = Run({"--version", kCompleteRun});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quenzo-batch 3.0\n");
  EXPECT_EQ(version.err, "");
}

// Standard output that takes nothing, as a full disk does.
class FullDevice : public std::streambuf {
 protected:
  int overflow(int) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

TEST_F(BatchToolTest, AnOutputThatCannotBeWrittenIsSaidOnceAndIsNoCleanRun) {
  const std::string saved = In("saved");
  fs::create_directory(saved);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--save", saved, kCompleteRun, kOlderInput},
        std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"}}) {
    FullDevice full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(RunBatchTool(arguments, out, err, BatchEnvironment{}), 1) << arguments[0];
    EXPECT_EQ(err.str(), "quenzo-batch: cannot write the output: No space left on device\n");
  }
  // The runs went on: what they were to save is saved.
  EXPECT_TRUE(fs::exists(fs::path(saved) / "complete_run.qz2"));
  EXPECT_TRUE(fs::exists(fs::path(saved) / "older_input.qz2"));
}

// Standard output that takes the first line and then fills up.
class FullAfterOneLine : public std::streambuf {
 protected:
  int overflow(int c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (full_) {
      errno = ENOSPC;
      return 0;
    }
    full_ = text != nullptr && std::string_view(text, count).find('\n') != std::string_view::npos;
    return count;
  }

 private:
  bool full_ = false;
};

// The site summary after the files' lines is output too: when it cannot be
// written, the run is no clean one even though the table was written.
TEST_F(BatchToolTest, ASiteSummaryThatCannotBeWrittenIsNoCleanRun) {
  FullAfterOneLine full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunBatchTool({"--table", In("table.csv"), kCompleteRun}, out, err, BatchEnvironment{}),
            1);
  EXPECT_EQ(err.str(), "quenzo-batch: cannot write the output: No space left on device\n");
  EXPECT_TRUE(fs::exists(In("table.csv")));
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

// The output of today's tool on the examples and a fixture, with paths
// relative to the source tree: none of the added options changes a byte.
TEST_F(BatchToolTest, WithoutTheAddedOptionsTheOutputIsAsBefore) {
  const std::string root = fs::path(kExamples).parent_path().string() + "/";
  const std::vector<std::string> files = {root + "examples/complete_run.qz2",
                                          root + "examples/older_input.in",
                                          root + "tests/fixtures/files/every_field.qz2"};
  const std::string expected = root + "tests/fixtures/batch_output/";
  const auto relative = [&](std::string text) {
    for (std::size_t at; (at = text.find(root)) != std::string::npos;) text.erase(at, root.size());
    return text;
  };
  for (const bool json : {false, true}) {
    std::vector<std::string> arguments = {"--jobs", "1"};
    if (json) arguments.push_back("--json");
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ToolRun run = Run(arguments);
    const std::string name = json ? "json" : "text";
    EXPECT_EQ(relative(run.out), Contents(expected + name + ".out")) << name;
    EXPECT_EQ(relative(run.err), Contents(expected + name + ".err")) << name;
    EXPECT_EQ(run.status, 1);
  }
}

TEST_F(BatchToolTest, StatsFollowTheKLineAndFillTheJson) {
  // The three readings of the complete run lie on one line: no spread.
  ToolRun run = Run({"--stats", kCompleteRun});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kCompleteRun + ": " + kCompleteK +
                         "  (95 % fit interval 0.816 to 0.816 m/day, r\u00b2 1.0000, n 3)\n");

  // A fourth reading off the line widens the interval past a slope of 0:
  // the interval then has no lower bound.
  const std::string scattered =
      CompleteRunWith("scattered.qz2", "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"",
                      "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"\r\n"
                      "\"RECDATA\",\"DATAPOINT\",\"2\",\"11.9\"");
  run = Run({"--stats", "--json", scattered});
  EXPECT_THAT(run.out, HasSubstr("\"n_used\":4,"));
  EXPECT_THAT(run.out, HasSubstr("\"k_low_cm_per_s\":0,"));
  EXPECT_GT(JsonNumberOf(run.out, "k_high_cm_per_s"), JsonNumberOf(run.out, "k_cm_per_s"));
  EXPECT_GT(JsonNumberOf(run.out, "slope_se"), 0);
  EXPECT_LT(JsonNumberOf(run.out, "r_squared"), 0.9);
  EXPECT_THAT(run.out, HasSubstr("\"k_interval_text\":\"0.00e+0 to "));

  // Two used readings lie on their line whatever their scatter: their
  // count, null figures, and no interval on the K line.
  const std::string two = CompleteRunWith(
      "two.qz2", "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"\r\n", "");
  run = Run({"--stats", "--json", two});
  EXPECT_THAT(run.out, HasSubstr("\"n_used\":2,\"r_squared\":null,\"slope_se\":null,"
                                 "\"k_low_cm_per_s\":null,\"k_high_cm_per_s\":null,"
                                 "\"k_interval_text\":null}"));
  run = Run({"--stats", two});
  EXPECT_EQ(run.out, two + ": " + kCompleteK + "  (n 2)\n");
}

TEST_F(BatchToolTest, StatsOnlyForAKFromAFallingLineAndNeverNanOrInf) {
  const std::string nulls = "\"n_used\":null,\"r_squared\":null,\"slope_se\":null,"
                            "\"k_low_cm_per_s\":null,\"k_high_cm_per_s\":null,"
                            "\"k_interval_text\":null";
  const struct {
    std::string name, from, to;
  } cases[] = {
      // Rising readings: the line rises, K is no result, and an interval
      // of it ("0.00e+0 to -8.16e-1 m/day") would be nonsense.
      {"rising.qz2", "\"1.5\",\"10.5\"", "\"1.5\",\"14\""},
      // One used reading: no fit at all.
      {"one.qz2", "\"1\",\"11\"\r\n\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"",
       "\"1\",\"10\"\r\n\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10\""},
      // Levels of some 1e307 ft: their Y in cm overflow, and the run faults.
      {"huge.qz2", "\"0.5\",\"12\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"11\"",
       "\"0.5\",\"9e307\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"4e307\""},
  };
  for (const auto& c : cases) {
    const std::string file = CompleteRunWith(c.name, c.from, c.to);
    ToolRun run = Run({"--stats", "--json", file});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_THAT(run.out, HasSubstr(nulls)) << c.name;
    run = Run({"--stats", file});
    for (const std::string& text : {run.out, run.err}) {
      EXPECT_THAT(text, Not(HasSubstr("interval"))) << c.name;
      EXPECT_THAT(text, Not(HasSubstr("nan"))) << c.name;
      EXPECT_THAT(text, Not(HasSubstr("inf"))) << c.name;
      EXPECT_THAT(text, Not(HasSubstr("(n "))) << c.name;
    }
  }
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

TEST_F(BatchToolTest, FittedCoefficientsGiveThePublishedK) {
  const std::string published = fs::path(kExamples).parent_path().string() +
                                "/tests/fixtures/files/published_falling_head.qz2";
  ToolRun run = Run({"--coefficients", "fitted", published});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, published + ": Hydraulic Conductivity: 4.46 ft/day\n");
  run = Run({published});
  EXPECT_EQ(run.out, published + ": Hydraulic Conductivity: 4.55 ft/day\n");

  run = Run({"--json", "--coefficients=fitted", published});
  EXPECT_THAT(run.out, HasSubstr("\"coefficients\":\"fitted\""));
  EXPECT_NEAR(JsonNumberOf(run.out, "ln_re_rw"), 2.627, 0.0005);
  EXPECT_NEAR(JsonNumberOf(run.out, "slope"), -0.014142, 1e-6);
  run = Run({"--json", "--coefficients", "tables", published});
  EXPECT_THAT(run.out, HasSubstr("\"coefficients\":\"tables\""));

  run = Run({"--coefficients", "curves", published});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr("--coefficients curves: not tables or fitted"));
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

TEST_F(BatchToolTest, TheBandSuggestsTheMarksBeforeComputeK) {
  // Y 2, 1 and 0.5 ft with H0 the largest, 2: Y/H0 1, 0.5 and 0.25. A band
  // that could not be applied leaves the K of the saved marks, which is not
  // the K asked for: the run is not clean and says why.
  ToolRun run = Run({"--band", "--json", kCompleteRun});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string few =
      "Fewer than two readings lie in the normalized-head band 0.20 to 0.30; the saved marks were "
      "kept.";
  EXPECT_THAT(run.out, HasSubstr("\"ok\":false,\"message\":\"" + few + "\""));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Use\",\"Use\",\"Use\"],\"warnings\":[\"" + few +
                                 "\"],\"band\":{\"low\":0.2,\"high\":0.3,\"h0\":2,"
                                 "\"h0_expected\":null,\"h0_ratio\":null,\"in_band\":1,"
                                 "\"applied\":false}"));
  run = Run({"--band", kCompleteRun});
  EXPECT_EQ(run.out, kCompleteRun + ": " + kCompleteK + "\n" + kCompleteRun + ": " + few + "\n");
  EXPECT_EQ(run.err, kCompleteRun + ": " + few + "\n");

  const std::string saved = In("banded.qz2");
  run = Run({"--band", "0.2-0.5", "--json", "--save", saved, kCompleteRun});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\"points_used\":2,"));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Ignore\",\"Use\",\"Use\"],\"warnings\":[],"
                                 "\"band\":{\"low\":0.2,\"high\":0.5,\"h0\":2,"
                                 "\"h0_expected\":null,\"h0_ratio\":null,\"in_band\":2,"
                                 "\"applied\":true}"));
  // The saved project keeps the suggested marks.
  EXPECT_THAT(Contents(saved), HasSubstr("\"LSWEIGHT\",\"0.512\""));

  // A given H0 of 8 ft leaves one reading, 2 ft, in the band.
  run = Run({"--band=0.2-0.3", "--h0", "8", "--json", kCompleteRun});
  EXPECT_THAT(run.out, HasSubstr("\"h0\":8,\"h0_expected\":null,\"h0_ratio\":null,\"in_band\":1,"
                                 "\"applied\":false}"));

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--h0", "2", kCompleteRun},
        std::vector<std::string>{"--band=0.3-0.2", kCompleteRun},
        std::vector<std::string>{"--band", "--h0", "-1", kCompleteRun}}) {
    run = Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "");
  }
}

// The choices a run was made with are saved with the project: opened again,
// it gives the same K; an option puts its own choice over the saved one, and
// the defaults clear them.
TEST_F(BatchToolTest, SavedChoicesGiveTheSameKWhenTheProjectIsOpenedAgain) {
  // Y/H0 of 0.5 and 0.25 lie in the band: the last reading is left out.
  const std::vector<std::string> chosen = {"--coefficients", "fitted", "--band", "0.2-0.6",
                                           "--h0", "4"};
  const std::string saved = In("chosen.qz2");
  std::vector<std::string> arguments = chosen;
  arguments.insert(arguments.end(), {"--json", "--save", saved, kCompleteRun});
  const ToolRun first = Run(arguments);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(Contents(saved), HasSubstr("\"PLOTINFO\",\"KLENGTHUNITS\",3\r\n"
                                         "\"ANALYSIS\",\"COEFFICIENTS\",\"fitted\"\r\n"
                                         "\"ANALYSIS\",\"BAND\",\"0.2\",\"0.6\"\r\n"
                                         "\"ANALYSIS\",\"H0\",\"4\"\r\n\"END OF FILE\"\r\n"));
  const ToolRun reopened = Run({"--json", saved});
  EXPECT_EQ(reopened.status, 0) << reopened.err;
  const auto without_file = [](std::string json) { return json.substr(json.find(",\"ok\"")); };
  EXPECT_EQ(without_file(reopened.out), without_file(first.out));
  EXPECT_THAT(reopened.out, HasSubstr("\"coefficients\":\"fitted\""));
  EXPECT_THAT(reopened.out, HasSubstr("\"band\":{\"low\":0.2,\"high\":0.6,\"h0\":4,"));

  // Each option replaces only its own choice.
  const double banded_tables_k =
      JsonNumberOf(Run({"--band", "0.2-0.6", "--h0", "4", "--json", kCompleteRun}).out,
                   "k_cm_per_s");
  EXPECT_EQ(JsonNumberOf(Run({"--coefficients", "tables", "--json", saved}).out, "k_cm_per_s"),
            banded_tables_k);
  EXPECT_NE(JsonNumberOf(first.out, "k_cm_per_s"), banded_tables_k);

  // The defaults clear the saved choices, and --save saves them away.
  const std::string cleared = In("cleared.qz2");
  const ToolRun clearing = Run({"--coefficients", "tables", "--band", "none", "--h0", "auto",
                                "--json", "--save", cleared, saved});
  EXPECT_EQ(clearing.status, 0) << clearing.err;
  EXPECT_THAT(clearing.out, Not(HasSubstr("\"band\":")));
  std::string expected = Contents(saved);
  expected.erase(expected.find("\"ANALYSIS\""), expected.find("\"END OF FILE\"") -
                                                   expected.find("\"ANALYSIS\""));
  EXPECT_EQ(Contents(cleared), expected);
}

TEST_F(BatchToolTest, ASavedLnLimitGivesTheSameKAndNoneClearsIt) {
  // ln((H - Lw)/rw) = ln(870) = 6.77, above the limit.
  const std::string deep = CompleteRunWith("deep.qz2", "\"H\",\"20\"", "\"H\",\"300\"");
  const std::string limited = In("limited.qz2");
  const ToolRun first = Run({"--ln-limit", "6", "--json", "--save", limited, deep});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(Contents(limited), HasSubstr("\"ANALYSIS\",\"LNLIMIT\",\"6\"\r\n\"END OF FILE\""));
  const ToolRun reopened = Run({"--json", limited});
  for (const char* key : {"k_cm_per_s", "ln_re_rw"}) {
    EXPECT_EQ(JsonNumberOf(reopened.out, key), JsonNumberOf(first.out, key)) << key;
  }
  const std::string cleared = In("cleared.qz2");
  const ToolRun unlimited = Run({"--ln-limit", "none", "--json", "--save", cleared, limited});
  EXPECT_EQ(JsonNumberOf(unlimited.out, "k_cm_per_s"),
            JsonNumberOf(Run({"--json", deep}).out, "k_cm_per_s"));
  EXPECT_EQ(Contents(cleared), Contents(deep));
}

TEST_F(BatchToolTest, AMalformedSavedChoiceIsAReadErrorAndTheRunGoesOn) {
  const std::string file = CompleteRunWith("malformed.qz2", "\"END OF FILE\"",
                                           "\"ANALYSIS\",\"H0\",\"-1\"\r\n"
                                           "\"ANALYSIS\",\"COEFFICIENTS\",\"fitted\"\r\n"
                                           "\"END OF FILE\"");
  const ToolRun run = Run({file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, file + ": 13 Type mismatch\n");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  // The fitted coefficients after it were read: K is the fitted one.
  EXPECT_EQ(lines[0], file + ": Hydraulic Conductivity: 0.786 m/day");
  EXPECT_EQ(lines[1], file + ": 13 Type mismatch");
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

const std::string kImports = fs::path(kExamples).parent_path().string() + "/tests/fixtures/import/";

TEST_F(BatchToolTest, ImportedExportsGiveTheCompleteRunsK) {
  // The exports hold the complete run's readings, 30 s apart; the
  // template's time unit is minutes, and K depends on the slope alone. A
  // clock without seconds has them a minute apart, which halves K.
  const struct {
    std::string file;
    std::vector<std::string> options;
    std::string imported;
    std::string k_line = kCompleteK;
  } cases[] = {
      {"metadata_date_and_time.csv", {},
       "3 readings imported from line 7 on; the time from column 1 \"Date\" and column 2 "
       "\"Time\", the level from column 3 \"Level (ft)\""},
      {"semicolon_decimal_comma.csv", {"--level-col", "Level (ft)"},
       "3 readings imported from line 4 on; the time from column 1 \"Date and time\", the level "
       "from column 3 \"Level (ft)\""},
      {"clock_past_midnight.txt", {},
       "3 readings imported from line 2 on; the time from column 1 \"Time\", the level from "
       "column 2 \"Level\""},
      {"date_and_am_pm_past_midnight.csv", {"--date-order", "MDY"},
       "3 readings imported from line 2 on; the time from column 1 \"Date Time\", the level "
       "from column 2 \"Level (ft)\""},
      {"clock_without_seconds.csv", {},
       "3 readings imported from line 2 on; the time from column 1 \"Time\", the level from "
       "column 2 \"Level (ft)\"",
       "Hydraulic Conductivity: 0.408 m/day"},
  };
  for (const auto& c : cases) {
    const std::string file = kImports + c.file;
    std::vector<std::string> arguments = {"--import", file, "--template", kCompleteRun};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << c.file << run.err;
    EXPECT_EQ(run.out, file + ": " + c.k_line + "\n");
    EXPECT_EQ(Lines(run.err).at(0), file + ": " + c.imported);
  }
}

TEST_F(BatchToolTest, ExportsAsLoggersWriteThemGiveTheTrueKOrStopOrWarn) {
  // Each export holds the complete run's readings (12, 11 and 10.5 ft,
  // 30 s apart) as a logger writes them, beside what made the import read
  // something else: it gives the complete run's K, or stops with its
  // message, or warns; never another K with status 0.
  const double true_k = JsonNumberOf(Run({"--json", kCompleteRun}).out, "k_cm_per_s");
  const std::string no_date_order =
      "The export's dates could be read day first or month first; give --date-order DMY, MDY or "
      "YMD.";
  const struct {
    std::string file;
    std::vector<std::string> options;
    std::string stop;     // empty: the true K, status 0
    std::string warning;  // on standard error and in the JSON
  } cases[] = {
      {"seconds_into_minutes.csv", {}},
      {"times_without_unit.csv",
       {},
       "",
       "The export's times name no unit; they were read as min, the template's time unit. Give "
       "--time-unit to say otherwise."},
      {"times_without_unit.csv", {"--time-unit", "min"}},
      {"pressure_before_depth.csv", {}},
      {"pressure_before_depth.csv",
       {"--level-col", "2"},
       "The level column, column 2, holds a pressure; give --level-unit psi, kPa or mbar to read "
       "it as the head of water above the sensor."},
      {"day_month_across_midnight.csv", {}, no_date_order},
      {"day_month_across_midnight.csv", {"--date-order", "DMY"}},
      {"day_month_across_month_end.csv", {}},
      {"iso_utc.csv", {}},
      {"iso_offset_across_daylight_saving.csv", {}},
      {"dotted_date_time.csv", {}},
      {"units_row.csv", {"--level-col", "Level"}},
      {"units_row.csv", {}},
      {"bad_time_among_first_rows.csv", {}},
      {"clock_step_back.csv", {}},
      {"decimal_comma_in_comma_export.csv",
       {},
       "3 of the export's 3 rows have more fields than its header. The decimal mark may be a "
       "comma, which then also parts the fields: save the export with another delimiter, or "
       "with its numbers quoted."},
      {"empty_level_column.csv",
       {},
       "No readings were found in the export: no rows with a time and a level. Line 2, the "
       "first row tried: no level in column 2."},
      {"utf16_with_byte_order_mark.csv", {}},
  };
  for (const auto& c : cases) {
    const std::string file = kImports + c.file;
    std::vector<std::string> arguments = {"--json", "--import", file, "--template", kCompleteRun};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = Run(arguments);
    const std::string name = c.file + (c.options.empty() ? "" : " " + c.options[0]);
    if (!c.stop.empty()) {
      EXPECT_EQ(run.status, 1) << name;
      EXPECT_EQ(run.err, file + ": " + c.stop + "\n") << name;
      EXPECT_THAT(run.out, HasSubstr("\"k_cm_per_s\":null")) << name;
      continue;
    }
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_NEAR(JsonNumberOf(run.out, "k_cm_per_s") / true_k, 1, 1e-9) << name;
    const std::string import_member = run.out.substr(run.out.find(",\"import\":{"));
    if (c.warning.empty()) {
      EXPECT_EQ(run.err, "") << name;
      EXPECT_THAT(import_member, Not(HasSubstr("\"warnings\""))) << name;
    } else {
      EXPECT_EQ(run.err, file + ": " + c.warning + "\n") << name;
      EXPECT_THAT(run.out, HasSubstr(",\"warnings\":[" + JsonString(c.warning) + "]}}")) << name;
    }
  }
}

TEST_F(BatchToolTest, ImportReportsTheRefusedRowsInTextAndJson) {
  const std::string file = kImports + "metadata_date_and_time.csv";
  const ToolRun text = Run({"--import", file, "--template", kCompleteRun});
  EXPECT_EQ(Lines(text.err), (std::vector<std::string>{
                                 file + ": 3 readings imported from line 7 on; the time from "
                                        "column 1 \"Date\" and column 2 \"Time\", the level "
                                        "from column 3 \"Level (ft)\"",
                                 file + ": 2 rows refused:",
                                 file + ": line 10: no level in column 3",
                                 file + ": line 11: 1 column, too few for a time and a level"}));
  EXPECT_EQ(text.status, 0);

  // From the test's start the readings are the complete run's to the last
  // digit: the JSON is the complete run's but for the file and the import.
  const ToolRun json =
      Run({"--json", "--import", file, "--template", kCompleteRun, "--start", "09:00:00"});
  const ToolRun complete = Run({"--json", kCompleteRun});
  const std::string import_member = ",\"import\":{";
  const std::size_t at = json.out.find(import_member);
  ASSERT_NE(at, std::string::npos) << json.out;
  std::string analysis = json.out.substr(0, at) + "}\n";
  analysis.replace(analysis.find(file), file.size(), kCompleteRun);
  EXPECT_EQ(analysis, complete.out);
  EXPECT_EQ(json.out.substr(at),
            import_member + "\"template\":" + JsonString(kCompleteRun) +
                ",\"delimiter\":\",\",\"decimal_mark\":\".\",\"header_line\":6,\"first_line\":7,"
                "\"time_form\":\"date, clock\",\"time_column\":1,\"clock_column\":2,"
                "\"level_column\":3,\"readings\":3,\"refused\":2,\"refusals\":["
                "{\"line\":10,\"reason\":\"no level in column 3\"},"
                "{\"line\":11,\"reason\":\"1 column, too few for a time and a level\"}]}}\n");
  EXPECT_EQ(json.err, "");
}

TEST_F(BatchToolTest, AnImportIsSavedOnlyWhenAskedAndNeverOverItsInputs) {
  const std::string file = kImports + "clock_past_midnight.txt";
  // Without --save the project is analysed and nothing is written.
  EXPECT_EQ(Run({"--import", file, "--template", kCompleteRun}).status, 0);
  EXPECT_TRUE(fs::is_empty(folder_));

  // Over an existing file, the save replaces it whole, as Save does.
  const std::string saved = In("imported.qz2");
  std::ofstream(saved, std::ios::binary) << "an older file";
  const ToolRun run = Run({"--import", file, "--template", kCompleteRun, "--save", saved});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string project = Contents(saved);
  EXPECT_THAT(project, HasSubstr("\"RECDATA\",\"DATAPOINT\",\"0\",\"12\"\r\n"
                                 "\"RECDATA\",\"DATAPOINT\",\"0.5\",\"11\"\r\n"
                                 "\"RECDATA\",\"DATAPOINT\",\"1\",\"10.5\"\r\n"
                                 "\"PLOTINFO\""));
  EXPECT_THAT(project, HasSubstr("\"WELLGEO\",\"LE\",\"5\""));
  EXPECT_EQ(Run({saved}).out, saved + ": " + kCompleteK + "\n");

  const std::string before = Contents(kCompleteRun);
  for (const std::string& input : {kCompleteRun, file}) {
    const ToolRun over = Run({"--import", file, "--template", kCompleteRun, "--save", input});
    EXPECT_EQ(over.status, 2);
    EXPECT_THAT(over.err, HasSubstr("would replace the input " + input));
  }
  EXPECT_EQ(Contents(kCompleteRun), before);
}

TEST_F(BatchToolTest, AnExportWithoutReadingsStopsTheRun) {
  const std::string file = In("notes.csv");
  std::ofstream(file, std::ios::binary) << "Site,North field\nWell,MW-3\n";
  const std::string message =
      "No readings were found in the export: no rows with a time and a level. Line 1, the "
      "first row tried: no field holds a number, a clock time or a date.";
  const ToolRun run = Run({"--import", file, "--template", kCompleteRun, "--save", In("p.qz2")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, file + ": " + message + "\n");
  EXPECT_EQ(run.err, file + ": " + message + "\n");
  EXPECT_FALSE(fs::exists(In("p.qz2")));
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

// The three readings of the complete run, for replacing them.
const std::string kCompleteReadings =
    "\"RECDATA\",\"DATAPOINT\",\"0.5\",\"12\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"11\"\r\n"
    "\"RECDATA\",\"DATAPOINT\",\"1.5\",\"10.5\"\r\n";

// DATAPOINT records of (time, level) texts, then the ignore list's keys.
std::string ReadingRecords(const std::vector<std::pair<std::string, std::string>>& readings,
                           const std::vector<std::string>& ignored = {}) {
  std::string records;
  for (const auto& [time, level] : readings) {
    records += "\"RECDATA\",\"DATAPOINT\",\"" + time + "\",\"" + level + "\"\r\n";
  }
  for (const std::string& key : ignored) records += "\"LSWEIGHT\",\"" + key + "\"\r\n";
  return records;
}

// The text between the quotes after "key": in a JSON line.
std::string JsonTextOf(const std::string& json, const std::string& key) {
  const std::string member = "\"" + key + "\":\"";
  const std::size_t at = json.find(member);
  if (at == std::string::npos) return {};
  const std::size_t from = at + member.size();
  return json.substr(from, json.find('"', from) - from);
}

TEST_F(BatchToolTest, FittedCoefficientsStayWithinTheirChart) {
  // Fully penetrating (H = Lw) with rw 1/3 ft: Le 0.6667 ft is Le/rw 2 and
  // 0.26667 ft is 0.8, below the chart, where the fitted curves ran off (C
  // negative at 0.8). They are taken at 3.8, with the tables' warning.
  const std::string below =
      "Le/rw ratio is smaller than smallest value in Bouwer-Rice paper. Smallest values for A, B "
      "and C given by Bouwer-Rice are being used.";
  const std::string above =
      "Le/rw ratio is larger than largest value in Bouwer-Rice paper. Largest values for A, B "
      "and C given by Bouwer-Rice are being used.";
  double a = 0, b = 0, c_at_smallest = 0;
  analysis::FittedCoefficients(3.8, 1, a, b, c_at_smallest);
  const struct {
    std::string le;
    std::string h;
    std::string warning;  // the first line; empty for none
    std::string end;
  } cases[] = {
      {"0.6667", "10", below, "3.8"},
      {"0.26667", "10", below, "3.8"},
      {"700", "1001", above, "2000"},
      {"5", "20", "", ""},
  };
  for (const auto& c : cases) {
    std::string text = Contents(kCompleteRun);
    text.replace(text.find("\"LE\",\"5\""), 8, "\"LE\",\"" + c.le + "\"");
    text.replace(text.find("\"H\",\"20\""), 8, "\"H\",\"" + c.h + "\"");
    if (c.h == "1001") text.replace(text.find("\"LW\",\"10\""), 9, "\"LW\",\"1000\"");
    const std::string file = In("le_" + c.le + ".qz2");
    std::ofstream(file, std::ios::binary) << text;

    ToolRun run = Run({"--coefficients", "fitted", "--json", file});
    EXPECT_EQ(run.status, 0) << c.le << run.err;
    EXPECT_GT(JsonNumberOf(run.out, "k_cm_per_s"), 0) << c.le;
    if (c.warning.empty()) {
      EXPECT_THAT(run.out, HasSubstr("\"warnings\":[]")) << c.le;
      continue;
    }
    EXPECT_THAT(run.out, HasSubstr("\"warnings\":[\"" + c.warning +
                                   "\\nThe fitted curves were taken at Le/rw = " + c.end + ".\"]"))
        << c.le;
    if (c.end == "3.8") EXPECT_EQ(JsonNumberOf(run.out, "c"), c_at_smallest) << c.le;
    // Each line of the warning is a line of the file's on standard error.
    run = Run({"--coefficients", "fitted", file});
    EXPECT_EQ(run.err, file + ": " + c.warning + "\n" + file +
                           ": The fitted curves were taken at Le/rw = " + c.end + ".\n");
  }
}

TEST_F(BatchToolTest, TheResultsNameTheFittedCurvesOnlyWhenTheyWereUsed) {
  const std::string line = "Coefficients: Van Rooy (1988) fitted curves";
  for (const std::string source : {"fitted", "tables"}) {
    const std::string results = In(source + ".res");
    const std::string report = In(source + ".pdf");
    const ToolRun run =
        Run({"--coefficients", source, "--results", results, "--report", report, kCompleteRun});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = Contents(results);
    if (source == "fitted") {
      EXPECT_THAT(text, HasSubstr("Ln(Re/rw): 1.86\r\n" + line + "\r\n    \r\n"));
      EXPECT_THAT(quenzo::testing::PdfLayoutText(report), HasSubstr(line));
    } else {
      EXPECT_THAT(text, HasSubstr("Ln(Re/rw): 1.93\r\n    \r\n"));
      EXPECT_THAT(text, Not(HasSubstr("Van Rooy")));
      EXPECT_THAT(quenzo::testing::PdfLayoutText(report), Not(HasSubstr("Van Rooy")));
    }
  }
}

TEST_F(BatchToolTest, TheLnLimitIsAnOptionAndItsExcessAWarningInEveryMode) {
  // H 300 ft, Lw 10 ft, rw 1/3 ft: ln((H - Lw)/rw) = ln(870) = 6.77.
  const std::string deep = CompleteRunWith("deep.qz2", "\"H\",\"20\"", "\"H\",\"300\"");
  const std::string warning =
      "ln((H-Lw)/rw) is 6.77, above the effective upper limit of 6 given by Bouwer and Rice "
      "(1976); --ln-limit 6 applies it.";
  for (const std::string source : {"tables", "fitted"}) {
    ToolRun run = Run({"--coefficients", source, deep});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, deep + ": " + warning + "\n");
    run = Run({"--coefficients", source, "--json", deep});
    EXPECT_THAT(run.out, HasSubstr("\"warnings\":[\"" + warning + "\"]"));
    const double unlimited = JsonNumberOf(run.out, "k_cm_per_s");

    run = Run({"--coefficients", source, "--ln-limit", "6", "--json", deep});
    EXPECT_EQ(run.status, 0) << run.err;
    const double a = JsonNumberOf(run.out, "a");
    const double b = JsonNumberOf(run.out, "b");
    const double expected = 1 / (1.1 / std::log(30.0) + (a + b * 6) / 15);
    EXPECT_NEAR(JsonNumberOf(run.out, "ln_re_rw"), expected, 1e-12);
    EXPECT_GT(JsonNumberOf(run.out, "k_cm_per_s"), unlimited * 1.02);
  }
  // Below the limit, and a limit above the term, change nothing.
  EXPECT_EQ(Run({"--ln-limit", "6", kCompleteRun}).out, kCompleteRun + ": " + kCompleteK + "\n");
  EXPECT_EQ(Run({"--ln-limit", "7", deep}).out, Run({deep}).out);
}

TEST_F(BatchToolTest, HostileBandAndH0ValuesAreUsageErrorsNamingTheOption) {
  const struct {
    std::vector<std::string> arguments;
    std::string option;
  } cases[] = {
      {{"--band", "0-1e400"}, "--band 0-1e400"},
      {{"--band", "0.2-0.3", "--h0", "1e400"}, "--h0 1e400"},
      {{"--band", "0.3-0.2"}, "--band 0.3-0.2"},
      {{"--band", "nan-0.3"}, "--band nan-0.3"},
      {{"--band", "0x1-2"}, "--band 0x1-2"},
      {{"--band", "0.2-1.5"}, "--band 0.2-1.5"},
      {{"--band=-0.1-0.3"}, "--band -0.1-0.3"},
      {{"--band", "0.2-0.3", "--h0", "0"}, "--h0 0"},
      {{"--ln-limit", "0"}, "--ln-limit 0"},
      {{"--ln-limit", "inf"}, "--ln-limit inf"},
      {{"--ln-limit", "1e999"}, "--ln-limit 1e999"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(kCompleteRun);
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << c.option;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("quenzo-batch: " + c.option + ": ")) << c.option;
  }
  // The dash of an exponent does not split the band, and an argument that
  // names a file is the file, after the default band.
  ToolRun run = Run({"--band", "2e-1-5e-1", "--json", kCompleteRun});
  EXPECT_THAT(run.out, HasSubstr("\"band\":{\"low\":0.2,\"high\":0.5,"));
  const std::string dashed = In("mw-1.qz2");
  fs::copy_file(kCompleteRun, dashed);
  run = Run({"--band", dashed, "--json"});
  EXPECT_THAT(run.out, HasSubstr("\"band\":{\"low\":0.2,\"high\":0.3,"));
}

TEST_F(BatchToolTest, ABandCountsOnlyReadingsAboveZeroAndKeepsTheSavedMarks) {
  // Two readings at the pre-slug level (Y 0) and the first reading saved
  // as Ignore: the band 0-0 holds no reading that the fit could use.
  const std::string file = CompleteRunWith(
      "zeros.qz2", kCompleteReadings,
      ReadingRecords({{"0.5", "12"}, {"1", "11"}, {"1.5", "10.5"}, {"2", "10"}, {"2.5", "10"}},
                     {"0.512"}));
  const std::string saved = In("saved.qz2");
  const ToolRun run = Run({"--band", "0-0", "--json", "--save", saved, file});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("\"in_band\":0,\"applied\":false}"));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Ignore\",\"Use\",\"Use\",\"Ignore\",\"Ignore\"]"));
  // The saved Ignore stays, the two used readings stay used, and the two
  // readings of Y 0 are left out as every fit leaves them.
  const std::string project = Contents(saved);
  EXPECT_THAT(project, HasSubstr("\"LSWEIGHT\",\"0.512\"\r\n\"LSWEIGHT\",\"210\"\r\n"
                                 "\"LSWEIGHT\",\"2.510\"\r\n\"PLOTINFO\""));
  // The project keeps the band it was analysed with; without it, the
  // saved marks give their K.
  EXPECT_EQ(Run({"--band", "none", saved}).out, saved + ": Hydraulic Conductivity: 0.816 m/day\n");
}

TEST_F(BatchToolTest, H0IsTheLargestYAndIsCheckedAgainstTheSlugVolume) {
  // A logger started before the slug went in: its first reading is 0.001
  // ft of noise, which as H0 emptied the band. H0 is the largest Y, 2 ft,
  // and Y 0.5 and 0.45 lie in the band 0.20-0.30.
  const std::string file = CompleteRunWith(
      "pretest.qz2", kCompleteReadings,
      ReadingRecords({{"0", "10.001"}, {"0.5", "12"}, {"1", "11"}, {"1.5", "10.5"},
                      {"1.6", "10.45"}}));
  ToolRun run = Run({"--band", "--json", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\"h0\":2,\"h0_expected\":null,\"h0_ratio\":null,\"in_band\":2,"
                                 "\"applied\":true}"));
  EXPECT_THAT(run.out, HasSubstr("\"marks\":[\"Ignore\",\"Ignore\",\"Ignore\",\"Use\",\"Use\"]"));

  // One litre in a casing of 2 in: H0 = 1000 cm³ / (π (2.54 cm)²), in ft.
  const std::string slug =
      CompleteRunWith("slug.qz2", "\"SLUGVOLUME\",\"\"", "\"SLUGVOLUME\",\" 1 \"");
  run = Run({"--band", "0.2-0.5", "--json", slug});
  const double expected = 1000 / (M_PI * 2.54 * 2.54) / 30.48;
  EXPECT_NEAR(JsonNumberOf(run.out, "h0_expected"), expected, 1e-12 * expected);
  EXPECT_NEAR(JsonNumberOf(run.out, "h0_ratio"), 2 / expected, 1e-12);
  // A volume that is not a number gives neither.
  const std::string words =
      CompleteRunWith("words.qz2", "\"SLUGVOLUME\",\"\"", "\"SLUGVOLUME\",\"one bucket\"");
  EXPECT_THAT(Run({"--band", "--json", words}).out,
              HasSubstr("\"h0_expected\":null,\"h0_ratio\":null,"));
}

TEST_F(BatchToolTest, ALateStartingTestDrawsItsFittedLine) {
  // Minutes of the clock, 1440.5 to 1441.5: the line's height at time 0 is
  // e^2001, beyond any double. K is the complete run's, and nothing faults.
  const std::string file = CompleteRunWith(
      "late.qz2", kCompleteReadings,
      ReadingRecords({{"1440.5", "12"}, {"1441", "11"}, {"1441.5", "10.5"}}));
  const std::string plot = In("late.svg");
  const ToolRun run = Run({"--plot", plot, file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, file + ": " + kCompleteK + "\n");
  EXPECT_EQ(run.err, "");
  // The fitted line is the plot's one red line.
  EXPECT_THAT(Contents(plot), HasSubstr("#ff0000"));
}

// Every choice given as it is in `choices`, over whatever the file saved.
AnalysisOverrides Overriding(const model::AnalysisChoices& choices) {
  return {.coefficients = choices.coefficients,
          .band = std::make_optional(choices.band),
          .h0 = std::make_optional(choices.h0),
          .ln_limit = std::make_optional(choices.ln_limit)};
}

// Every entry of the sensitivity is the K of a run of its own with its
// choices, to the last bit, and the spread line follows the K line.
void ExpectEachEntryIsARunOfItsOwn(const std::string& file, const BatchRunChoices& as_run) {
  RunProgress progress;
  BatchRunChoices choices = as_run;
  choices.sensitivity = true;
  const BatchRun run = RunBatchFile(file, choices, {}, {}, {}, progress);
  ASSERT_TRUE(run.sensitivity.has_value());
  for (const analysis::SensitivityEntry& entry : *run.sensitivity) {
    BatchRunChoices alone = as_run;
    alone.analysis = Overriding(entry.choices);
    const BatchRun separate = RunBatchFile(file, alone, {}, {}, {}, progress);
    ASSERT_EQ(entry.k_cm_per_s.has_value(), separate.Clean()) << entry.choice;
    if (!entry.k_cm_per_s) continue;
    EXPECT_EQ(*entry.k_cm_per_s, separate.session->analysis.k_cm_per_s) << entry.choice;
    EXPECT_EQ(*entry.k_text, separate.session->computed_k_label) << entry.choice;
    EXPECT_EQ(entry.n_used, separate.session->analysis.recovery.used_count) << entry.choice;
  }
}

TEST_F(BatchToolTest, SensitivityEntriesAreRunsOfTheirOwn) {
  // A recovery with curvature: a fast and a slow decay, so that every band
  // gives a K of its own.
  std::vector<std::pair<std::string, std::string>> readings;
  for (int i = 0; i < 40; ++i) {
    const double minutes = 0.25 * i;
    const double y = 1.5 * std::exp(-minutes / 1.5) + 0.5 * std::exp(-minutes / 12);
    readings.emplace_back(JsonNumber(minutes), JsonNumber(10 + y));
  }
  // And ln((H - Lw)/rw) above 6, for the ln limit's entry.
  std::string curved = Contents(
      CompleteRunWith("curved.qz2", kCompleteReadings, ReadingRecords(readings, {"010"})));
  curved.replace(curved.find("\"H\",\"20\""), 8, "\"H\",\"300\"");
  std::ofstream(In("curved.qz2"), std::ios::binary) << curved;
  const std::string file = In("curved.qz2");

  ExpectEachEntryIsARunOfItsOwn(kCompleteRun, {});
  ExpectEachEntryIsARunOfItsOwn(file, {});
  ExpectEachEntryIsARunOfItsOwn(
      file, {.analysis = {.coefficients = model::CoefficientSource::kFitted,
                          .band = model::HeadBand{.low = 0.3, .high = 0.6},
                          .h0 = 1.9,
                          .ln_limit = 6}});

  ToolRun run = Run({"--sensitivity", "--json", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\"sensitivity\":{\"entries\":[{\"choice\":\"saved marks\","));
  for (const std::string choice :
       {"band 0.20-0.30", "band 0.15-0.25", "band 0.25-0.35", "H0 +10 % in the band 0.20-0.30",
        "H0 -10 % in the band 0.20-0.30", "fitted coefficients", "ln limit 6"}) {
    EXPECT_THAT(run.out, HasSubstr("{\"choice\":\"" + choice + "\",\"computed\":true,")) << choice;
  }
  const std::string spread = JsonTextOf(run.out, "text");
  EXPECT_THAT(spread, ::testing::MatchesRegex("K from [0-9.]+ to [0-9.]+ m/day over 8 choices"));
  run = Run({"--sensitivity", file});
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_THAT(lines[0], StartsWith(file + ": Hydraulic Conductivity: "));
  EXPECT_EQ(lines[1], file + ": " + spread);
  // Without the option, nothing of it.
  EXPECT_THAT(Run({"--json", file}).out, Not(HasSubstr("sensitivity")));
}

}  // namespace
}  // namespace quenzo::app

namespace quenzo::app {
namespace {

// The outputs of the tool as it was before these mends, kept in the
// fixtures, and the only changes the mends make to them when none of the
// options added with them is given: the ln warning (standard error and the
// JSON's warnings) and the exit status and message of a band that could
// not be applied (with the JSON band's two new members). A usage error's
// one line is held by the usage test; every other output, on the examples
// and the fixtures, by WithoutTheAddedOptionsTheOutputIsAsBefore.
TEST_F(BatchToolTest, TheMendsAreTheOnlyChangesToTheEarlierOutputs) {
  const std::string root = fs::path(kExamples).parent_path().string() + "/";
  const std::string folder = root + "tests/fixtures/batch_output/";
  const auto relative = [&](std::string text) {
    for (std::size_t at; (at = text.find(root)) != std::string::npos;) text.erase(at, root.size());
    return text;
  };
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::string ln =
      "ln((H-Lw)/rw) is 6.77, above the effective upper limit of 6 given by Bouwer and Rice "
      "(1976); --ln-limit 6 applies it.";
  const std::string few =
      "Fewer than two readings lie in the normalized-head band 0.20 to 0.30; the saved marks were "
      "kept.";
  for (const bool json : {false, true}) {
    const std::string mode = json ? "json" : "text";
    std::vector<std::string> arguments;
    if (json) arguments.push_back("--json");
    std::vector<std::string> deep = arguments;
    deep.push_back(folder + "deep.qz2");
    ToolRun run = Run(deep);
    EXPECT_EQ(run.status, 0);
    std::string out = Contents(folder + "deep_" + mode + ".out");
    std::string err = Contents(folder + "deep_" + mode + ".err");
    if (json) {
      out = replaced(out, "\"warnings\":[]", "\"warnings\":[\"" + ln + "\"]");
    } else {
      err += "tests/fixtures/batch_output/deep.qz2: " + ln + "\n";
    }
    EXPECT_EQ(relative(run.out), out) << mode;
    EXPECT_EQ(relative(run.err), err) << mode;

    std::vector<std::string> band = arguments;
    band.insert(band.end(), {"--band", kCompleteRun});
    run = Run(band);
    EXPECT_EQ(run.status, 1);
    out = Contents(folder + "band_" + mode + ".out");
    if (json) {
      out = replaced(out, "\"ok\":true,\"message\":null",
                     "\"ok\":false,\"message\":\"" + few + "\"");
      out = replaced(out, "\"h0\":2,", "\"h0\":2,\"h0_expected\":null,\"h0_ratio\":null,");
    } else {
      out += "examples/complete_run.qz2: " + few + "\n";
    }
    EXPECT_EQ(relative(run.out), out) << mode;
    EXPECT_EQ(relative(run.err), Contents(folder + "band_" + mode + ".err")) << mode;
  }
}

}  // namespace
}  // namespace quenzo::app
