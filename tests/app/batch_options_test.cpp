#include "app/batch_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/batch_output_paths.h"
#include "model/units.h"

namespace quenzo::app {
namespace {

using Action = ParsedArguments::Action;

TEST(BatchOptionsTest, ReadsEveryOptionInEitherForm) {
  const ParsedArguments parsed =
      ParseBatchArguments({"a.qz2", "--json", "--k-units", "ft/min", "--results=r.res", "--plot",
                           "p.svg", "--save", "s.qz2", "--jobs=3", "--", "--odd-name.in", "-"},
                          true);
  ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
  const BatchOptions& options = parsed.options;
  EXPECT_TRUE(options.json);
  EXPECT_EQ(options.k_units, (KUnits{model::LengthUnit::kFeet, model::TimeUnit::kMinutes}));
  EXPECT_EQ(options.results_path, "r.res");
  EXPECT_EQ(options.plot_path, "p.svg");
  EXPECT_EQ(options.save_path, "s.qz2");
  EXPECT_EQ(options.jobs, 3);
  EXPECT_EQ(options.files, (std::vector<std::string>{"a.qz2", "--odd-name.in", "-"}));
  EXPECT_EQ(ParseBatchArguments({"a.qz2"}, true).options.jobs, 0);  // one per core
}

TEST(BatchOptionsTest, AnImportTakesTheExportAsItsFile) {
  const ParsedArguments parsed =
      ParseBatchArguments({"--import", "log.csv", "--template=t.qz2", "--time-col", "Date",
                           "--level-col=3", "--start", "2024-05-01 09:00:00", "--json",
                           "--time-unit", "sec", "--level-unit=KPA", "--date-order", "dmy"},
                          true);
  ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
  const BatchOptions& options = parsed.options;
  EXPECT_EQ(options.files, std::vector<std::string>{"log.csv"});
  ASSERT_TRUE(options.import);
  EXPECT_EQ(options.import->template_path, "t.qz2");
  EXPECT_EQ(options.import->choices.time_column, (import::ColumnChoice{0, "Date"}));
  EXPECT_EQ(options.import->choices.level_column, (import::ColumnChoice{3, ""}));
  ASSERT_TRUE(options.import->choices.start);
  EXPECT_TRUE(options.import->choices.start->dated);
  EXPECT_EQ(options.import->choices.export_time_unit, model::TimeUnit::kSeconds);
  EXPECT_EQ(options.import->choices.export_level_unit, import::LevelUnit::kKilopascals);
  EXPECT_EQ(options.import->choices.date_order, import::DateOrder::kDayFirst);
  EXPECT_FALSE(ParseBatchArguments({"a.qz2"}, true).options.import);
}

TEST(BatchOptionsTest, HelpWinsOverEverythingBeforeIt) {
  EXPECT_EQ(ParseBatchArguments({"--help"}, true).action, Action::kHelp);
  EXPECT_EQ(ParseBatchArguments({"a.qz2", "-h"}, false).action, Action::kHelp);
  EXPECT_EQ(ParseBatchArguments({"a.qz2", "--version"}, false).action, Action::kVersion);
  EXPECT_EQ(ParseBatchArguments({"--version=1"}, true).error, "--version takes no value");
}

// none and auto clear a saved choice; a band given with its default takes
// no value, and neither takes a file's name for one.
TEST(BatchOptionsTest, TheAnalysisChoicesCanBeGivenOrCleared) {
  const AnalysisOverrides cleared =
      ParseBatchArguments({"--band", "none", "--h0=auto", "--coefficients", "tables", "a.qz2"}, true)
          .options.analysis;
  EXPECT_EQ(cleared.band, ChoiceOverride<model::HeadBand>(std::in_place));  // given, as none
  EXPECT_EQ(cleared.h0, ChoiceOverride<double>(std::in_place));
  model::AnalysisChoices choices{.coefficients = model::CoefficientSource::kFitted,
                                 .band = model::HeadBand{},
                                 .h0 = 2,
                                 .ln_limit = 6};
  cleared.ApplyTo(choices);
  EXPECT_EQ(choices, (model::AnalysisChoices{.ln_limit = 6}));

  const ParsedArguments given = ParseBatchArguments({"--band", "a.qz2"}, true);
  EXPECT_EQ(given.options.analysis.band, ChoiceOverride<model::HeadBand>(model::HeadBand{}));
  EXPECT_EQ(given.options.files, std::vector<std::string>{"a.qz2"});
  EXPECT_FALSE(ParseBatchArguments({"a.qz2"}, true).options.analysis.Given());
  choices = {.band = model::HeadBand{.low = 0.1, .high = 0.2}, .h0 = 3};
  ParseBatchArguments({"--band", "0.2-0.3", "a.qz2"}, true).options.analysis.ApplyTo(choices);
  EXPECT_EQ(choices, (model::AnalysisChoices{.band = model::HeadBand{}, .h0 = 3}));
}

TEST(BatchOptionsTest, RefusesWhatItCannotDo) {
  const std::string kNeedImport =
      "--time-col, --level-col, --start, --time-unit, --level-unit and --date-order need "
      "--import";
  struct Case {
    std::vector<std::string> arguments;
    bool plot_available;
    std::string error;
  };
  const Case cases[] = {
      {{}, true, "no FILE given"},
      {{"--json"}, true, "no FILE given"},
      {{"--verbose", "a.in"}, true, "unknown option --verbose"},
      {{"-x", "a.in"}, true, "unknown option -x"},
      {{"a.in", ""}, true, "an empty FILE name"},
      {{"--", "  "}, true, "an empty FILE name"},
      {{"a.in", "--results"}, true, "--results needs a value"},
      {{"a.in", "--save="}, true, "--save needs a value"},
      {{"--json=1", "a.in"}, true, "--json takes no value"},
      {{"--results", "a", "--results", "b", "a.in"}, true, "--results given twice"},
      {{"--k-units", "m/day", "--k-units", "m/day", "a.in"}, true, "--k-units given twice"},
      {{"--jobs", "0", "a.in"}, true, "--jobs 0: not a whole number of at least 1"},
      {{"--jobs=-2", "a.in"}, true, "--jobs -2: not a whole number of at least 1"},
      {{"--jobs", "2.5", "a.in"}, true, "--jobs 2.5: not a whole number of at least 1"},
      {{"--jobs", "many", "a.in"}, true, "--jobs many: not a whole number of at least 1"},
      {{"--jobs", "99999999999", "a.in"}, true,
       "--jobs 99999999999: not a whole number of at least 1"},
      {{"--jobs", "2", "--jobs", "2", "a.in"}, true, "--jobs given twice"},
      {{"a.in", "--jobs"}, true, "--jobs needs a value"},
      {{"--plot", "p.png", "a.in"},
       false,
       "--plot needs Qt, and this build of quenzo-batch has none"},
      {{"--import", "log.csv"}, true, "--import needs --template"},
      {{"--template", "t.qz2", "a.in"}, true, "--template needs --import"},
      {{"--import", "log.csv", "--template", "t.qz2", "a.in"}, true, "--import takes no FILE"},
      {{"--time-col", "2", "a.in"}, true, kNeedImport},
      {{"--start", "09:00:00", "a.in"}, true, kNeedImport},
      {{"--date-order", "DMY", "a.in"}, true, kNeedImport},
      {{"--import", "a", "--template", "t", "--time-unit", "ms"}, true,
       "--time-unit ms: not sec, min, hr or day"},
      {{"--import", "a", "--template", "t", "--level-unit", "bar"}, true,
       "--level-unit bar: not in, ft, cm, m, psi, kPa or mbar"},
      {{"--import", "a", "--template", "t", "--date-order", "DDMMYY"}, true,
       "--date-order DDMMYY: not DMY, MDY or YMD"},
      {{"--import", "a", "--template", "t", "--level-col", "0"}, true,
       "--level-col 0: not a column number from 1 or a header name"},
      {{"--import", "a", "--template", "t", "--time-col", " "}, true,
       "--time-col  : not a column number from 1 or a header name"},
      {{"--import", "a", "--template", "t", "--time-col", "1", "--time-col", "2"}, true,
       "--time-col given twice"},
      {{"--import", "a", "--template", "t", "--start", "9am"}, true,
       "--start 9am: not a clock time hh:mm[:ss[.fff]] [AM|PM] or a date and time "
       "YYYY-MM-DD hh:mm[:ss[.fff]] [AM|PM]"},
      {{"--import", "a", "--import", "b", "--template", "t"}, true, "--import given twice"},
  };
  for (const Case& bad : cases) {
    const ParsedArguments parsed = ParseBatchArguments(bad.arguments, bad.plot_available);
    EXPECT_EQ(parsed.action, Action::kUsageError) << bad.error;
    EXPECT_EQ(parsed.error, bad.error);
  }
  const ParsedArguments units = ParseBatchArguments({"--k-units", "furlong/day", "a.in"}, true);
  EXPECT_EQ(units.action, Action::kUsageError);
  EXPECT_NE(units.error.find("furlong/day"), std::string::npos);
}

TEST(BatchOptionsTest, KUnitsUseTheNamesOfTheUnitLists) {
  EXPECT_EQ(ParseKUnits("m/day"), (KUnits{model::LengthUnit::kMetres, model::TimeUnit::kDays}));
  EXPECT_EQ(ParseKUnits("in/sec"), (KUnits{model::LengthUnit::kInches, model::TimeUnit::kSeconds}));
  EXPECT_EQ(ParseKUnits("cm/hr"),
            (KUnits{model::LengthUnit::kCentimetres, model::TimeUnit::kHours}));
  for (const char* bad : {"", "m", "m/", "/day", "m/d", "M/day", "m/day/", "ft /day", "m\\day"}) {
    EXPECT_FALSE(ParseKUnits(bad)) << bad;
  }
}

class BatchOutputPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("quenzo-paths-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "out");
    std::ofstream(folder_ / "a.in") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(BatchOutputPathsTest, AFolderNamesTheOutputsAfterTheInputs) {
  BatchOptions options{.results_path = In("out"),
                       .plot_path = In("out"),
                       .save_path = In("out"),
                       .files = {In("a.in"), "elsewhere/b.qz2"}};
  const BatchOutputPlan plan = PlanBatchOutputs(options);
  ASSERT_EQ(plan.error, "");
  ASSERT_EQ(plan.outputs.size(), 2u);
  EXPECT_EQ(plan.outputs[0].results_path, In("out/a.res"));
  EXPECT_EQ(plan.outputs[0].plot_path, In("out/a.png"));
  EXPECT_EQ(plan.outputs[0].save_path, In("out/a.qz2"));
  EXPECT_EQ(plan.outputs[1].save_path, In("out/b.qz2"));

  // One file and a path that is no folder: the path itself.
  options = {.plot_path = In("plot.PDF"), .save_path = In("a.in"), .files = {In("a.in")}};
  const BatchOutputPlan single = PlanBatchOutputs(options);
  ASSERT_EQ(single.error, "");
  EXPECT_EQ(single.outputs[0].plot_path, In("plot.PDF"));
  EXPECT_EQ(single.outputs[0].save_path, In("a.in"));  // Save over the opened file
  EXPECT_EQ(single.outputs[0].results_path, "");
}

TEST_F(BatchOutputPathsTest, RefusesOutputsThatWouldCollideOrReplaceAnInput) {
  struct Case {
    BatchOptions options;
    std::string error_part;
  };
  const Case cases[] = {
      {{.save_path = In("x.qz2"), .files = {In("a.in"), In("b.in")}}, "must be a folder"},
      {{.plot_path = In("plot.bmp"), .files = {In("a.in")}}, ".png, .svg or .pdf"},
      {{.plot_path = In("plot"), .files = {In("a.in")}}, ".png, .svg or .pdf"},
      {{.save_path = In("out"), .files = {In("a.in"), In("other/a.qz2")}}, "would both write"},
      {{.results_path = In("r.res"), .save_path = In("r.res"), .files = {In("a.in")}},
       "would both write"},
      {{.results_path = In("a.in"), .files = {In("a.in")}}, "would replace the input"},
      {{.save_path = In("out"), .files = {In("a.in"), In("out/a.qz2")}}, "would both write"},
      {{.save_path = In("out/../a.in"), .files = {In("b.in"), In("a.in")}}, "must be a folder"},
  };
  for (const Case& bad : cases) {
    const BatchOutputPlan plan = PlanBatchOutputs(bad.options);
    EXPECT_NE(plan.error.find(bad.error_part), std::string::npos)
        << "'" << plan.error << "' lacks '" << bad.error_part << "'";
    EXPECT_TRUE(plan.outputs.empty());
  }
  // An import's project is new: it replaces neither its export nor its
  // template.
  for (const std::string& input : {In("a.in"), In("t.qz2")}) {
    const BatchOutputPlan plan = PlanBatchOutputs(
        {.save_path = input, .import = ImportOptions{.template_path = In("t.qz2")},
         .files = {In("a.in")}});
    EXPECT_NE(plan.error.find("would replace the input " + input), std::string::npos)
        << plan.error;
  }
  // The same file under another spelling is still that file.
  const BatchOutputPlan spelled = PlanBatchOutputs(
      {.plot_path = In("out/../a.png"), .save_path = In("a.png"), .files = {In("a.in")}});
  EXPECT_NE(spelled.error.find("would both write"), std::string::npos) << spelled.error;
}

}  // namespace
}  // namespace quenzo::app
