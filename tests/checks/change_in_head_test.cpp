/*
 * Checks how ComputeChangeInHead turns a table of readings into Y, the change from the pre-slug
 * level, with the sign that HeadSign gives for the measurement method and test type. TableOf
 * builds a table, a test adjusts its units or times, and the computation then fills in the table
 * and returns an Outcome. A Y of zero or below gives a warning and keeps the points, while an
 * overflow is a fault that ends the work early. The unit conversions are read from the same table
 * afterwards.
 */
#include "checks/change_in_head.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/list_entries.h"
#include "model/units.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::checks {
namespace {

// Builds a table in seconds and feet whose points stand at times 0, 1, 2 and so on. The weights
// start at 1, not 0, so that a test can tell whether the computation got as far as clearing them.
model::RecoveryTable TableOf(model::MeasurementMethod method, model::SlugTestType test_type,
                             double preslug, std::vector<double> readings) {
  model::RecoveryTable table;
  table.method = method;
  table.test_type = test_type;
  table.time_unit = model::TimeUnit::kSeconds;
  table.level_unit = model::LengthUnit::kFeet;
  table.preslug_value = preslug;
  double time = 0;
  for (double reading : readings) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = time++;
    point.reading = reading;
  }
  table.weights.assign(table.points.size(), 1);
  return table;
}

std::vector<std::string> YTexts(const model::RecoveryTable& table) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < table.points.size(); ++i) texts.push_back(model::YText(table, i));
  return texts;
}

TEST(HeadSign, PositiveWhileTheWaterIsDisplaced) {
  struct Case {
    model::MeasurementMethod method;
    std::optional<model::SlugTestType> test_type;
    int sign;
  };
  // Depth grows as the water falls, so a rising-head test, which starts with the water lowered,
  // has depths above the pre-slug one and needs the sign 1; head runs the other way. Change in
  // head is Y already and keeps its sign for both test types. The last two cases look the test
  // type up by list index and expect 1.
  for (const Case& c :
       {Case{model::MeasurementMethod::kDepth, model::SlugTestType::kRisingHead, 1},
        Case{model::MeasurementMethod::kDepth, model::SlugTestType::kFallingHead, -1},
        Case{model::MeasurementMethod::kHead, model::SlugTestType::kRisingHead, -1},
        Case{model::MeasurementMethod::kHead, model::SlugTestType::kFallingHead, 1},
        Case{model::MeasurementMethod::kChangeInHead, model::SlugTestType::kRisingHead, 1},
        Case{model::MeasurementMethod::kChangeInHead, model::SlugTestType::kFallingHead, 1},
        Case{model::MeasurementMethod::kDepth, model::SlugTestTypeAt(model::kNoSelection), 1},
        Case{model::MeasurementMethod::kHead, model::SlugTestTypeAt(2), 1}}) {
    EXPECT_EQ(HeadSign(c.method, c.test_type), c.sign)
        << model::ListIndex(c.method) << " "
        << (c.test_type ? model::ListIndex(*c.test_type) : model::kNoSelection);
  }
}

TEST(ComputeChangeInHead, RisingHeadDepthsGivePositiveY) {
  toolkit::HeadlessDesktop desktop;
  model::RecoveryTable table = TableOf(model::MeasurementMethod::kDepth,
                                       model::SlugTestType::kRisingHead, 10.00, {12.5, 11, 10.4});
  EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)), model::Outcome{});
  // Y is the reading less the pre-slug value, times the sign: 12.5 - 10 = 2.5 for the first point.
  EXPECT_EQ(YTexts(table), (std::vector<std::string>{"2.5", "1", "0.4"}));
  EXPECT_EQ(table.points[0].y, 2.5);
  EXPECT_EQ(table.positive_count, 3);
  // TableOf set these weights to 1, so the zeros show that the computation cleared them.
  EXPECT_EQ(table.weights, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(ComputeChangeInHead, FallingHeadDepthsWarnAndKeepThePoints) {
  toolkit::HeadlessDesktop desktop;
  model::RecoveryTable table = TableOf(model::MeasurementMethod::kDepth,
                                       model::SlugTestType::kFallingHead, 10.00, {12.5, 11, 10.4});
  // The depths are those of the rising-head test, but the sign is now -1, so 12.5 gives -2.5. The
  // warning comes back in the Outcome, and the desktop's message list stays empty.
  EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)),
            (model::Outcome{model::kWarning, std::string(kYWarning)}));
  EXPECT_EQ(YTexts(table), (std::vector<std::string>{"-2.5", "-1", "-0.4"}));
  EXPECT_EQ(table.points.size(), 3u);
  EXPECT_EQ(table.positive_count, 0);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(ComputeChangeInHead, TheWarningTextIsTheProgramsOwn) {
  // The text is compared character for character, so a change to the wording or spacing has to be
  // made here as well.
  EXPECT_EQ(kYWarning,
            "Y values <= 0 are present. This is OK, butY values <=0 cannot be used for parameter "
            "estimation. Y values <=0 near the start of the recovery data may indicate an error "
            "in the recovery data, an error in the specified Water Level Measurement method, or "
            "an error in the specified Slug Test Type.");
}

TEST(ComputeChangeInHead, ReadingAtThePreSlugLevelIsYZeroAndWarns) {
  toolkit::HeadlessDesktop desktop;
  // For head in a rising-head test the sign is -1: 98 gives -(98 - 100) = 2, and 100 gives 0. Zero
  // is not positive, so it brings the warning and is left out of positive_count.
  model::RecoveryTable table =
      TableOf(model::MeasurementMethod::kHead, model::SlugTestType::kRisingHead, 100, {98, 100});
  EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)).flag, model::kWarning);
  EXPECT_EQ(YTexts(table), (std::vector<std::string>{"2", "0"}));
  EXPECT_EQ(table.positive_count, 1);
  EXPECT_EQ(model::YCentimetres(table, table.points[1]), 0);
  // The logarithm of zero would be minus infinity; LnOfPositive gives 0 in its place.
  EXPECT_EQ(model::LnOfPositive(model::YCentimetres(table, table.points[1])), 0);
}

TEST(ComputeChangeInHead, TimesInSecondsAndYInCentimetres) {
  toolkit::HeadlessDesktop desktop;
  model::RecoveryTable table = TableOf(model::MeasurementMethod::kChangeInHead,
                                       model::SlugTestType::kFallingHead, 0, {2.5, -1});
  // The unit and the times are replaced before the computation: 1.5 minutes must read as 90
  // seconds, and 2.5 feet as 2.5 * 30.48 = 76.2 cm. A negative Y keeps its sign in centimetres,
  // but its logarithm is given as 0.
  table.time_unit = model::TimeUnit::kMinutes;
  table.points[0].time = 1.5;
  table.points[1].time = 2;
  ASSERT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)).flag, model::kWarning);
  const auto& points = table.points;
  EXPECT_EQ(model::TimeSeconds(table, points[0]), 90);
  EXPECT_EQ(model::TimeSeconds(table, points[1]), 120);
  EXPECT_EQ(model::YCentimetres(table, points[0]), 2.5 * 30.48);
  EXPECT_EQ(model::LnOfPositive(model::YCentimetres(table, points[0])), std::log(2.5 * 30.48));
  EXPECT_EQ(model::YCentimetres(table, points[1]), -30.48);
  EXPECT_EQ(model::LnOfPositive(model::YCentimetres(table, points[1])), 0);
}

TEST(ComputeChangeInHead, ComputesThePlotRanges) {
  toolkit::HeadlessDesktop desktop;
  model::RecoveryTable table = TableOf(model::MeasurementMethod::kDepth,
                                       model::SlugTestType::kRisingHead, 10, {12.5, 11, 10.4});
  quenzo::testing::Shown(desktop, ComputeChangeInHead(table));
  // The last time is 2. The Y values run from 0.4 to 2.5, and the axis takes in the powers of ten
  // around them, 0.1 to 10.
  EXPECT_EQ(table.plot_ranges.x_max, 2);
  EXPECT_EQ(table.plot_ranges.y_axis_min, 0.1);
  EXPECT_EQ(table.plot_ranges.y_axis_max, 10);
}

// No Y text may read "inf": a Y beyond single precision, or a value that runs
// away in a conversion, is reported as a fault and stops the analysis.
TEST(ComputeChangeInHead, OverflowIsAFaultWithFlag1) {
  struct Case {
    const char* label;
    double preslug;
    std::vector<double> readings;
    model::TimeUnit time_unit;
    double last_time;
  };
  // 1e300 fits a double but not a float, whose largest value is about 3.4e38. In the second case
  // -1.7e308 - 1.7e308 passes even the double's limit of about 1.8e308. The third has a Y of 0
  // first, so a warning is due before the fault, and the fault must win. In the last, Y is a plain
  // 1, but 1e305 days times 86400 seconds overflows.
  const std::vector<Case> cases{
      {"Y beyond single", 0, {1e300}, model::TimeUnit::kSeconds, 0},
      {"Y beyond double", 1.7e308, {-1.7e308}, model::TimeUnit::kSeconds, 0},
      {"after a Y warning", 0, {0, 1e300}, model::TimeUnit::kSeconds, 0},
      {"time in seconds", 0, {1}, model::TimeUnit::kDays, 1e305}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    toolkit::HeadlessDesktop desktop;
    model::RecoveryTable table = TableOf(model::MeasurementMethod::kDepth,
                                         model::SlugTestType::kRisingHead, c.preslug, c.readings);
    table.time_unit = c.time_unit;
    table.points.back().time = c.last_time;
    EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)),
              (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
    // Unlike the Y warning, the fault also appears on the desktop, and just once.
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "6 Overflow");
    for (const std::string& text : YTexts(table)) EXPECT_EQ(text.find("inf"), std::string::npos);
  }
}

// A table large enough to be completed in blocks on several threads gives
// every point what one point after the other gives it; a fault far down
// leaves it as far as the order of the points came, as in a small table.
TEST(ComputeChangeInHead, ALargeTableIsCompletedAsPointAfterPoint) {
  constexpr std::size_t kPoints = 200'000;
  std::vector<double> readings(kPoints);
  // The remainder runs from 0 to 976, so readings go from 10 to 19.76, and each multiple of 977
  // lies at the pre-slug level with Y = 0.
  for (std::size_t i = 0; i < kPoints; ++i) readings[i] = 10 + static_cast<double>(i % 977) / 100;
  readings[150'000] = 9;  // below the pre-slug level: the warning
  // The lambda holds readings by reference, so its second call picks up the value changed in
  // between.
  const auto table_of = [&] {
    model::RecoveryTable table =
        TableOf(model::MeasurementMethod::kDepth, model::SlugTestType::kRisingHead, 10, readings);
    table.time_unit = model::TimeUnit::kMinutes;
    table.level_unit = model::LengthUnit::kMetres;
    return table;
  };
  toolkit::HeadlessDesktop desktop;
  model::RecoveryTable table = table_of();
  EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)),
            (model::Outcome{model::kWarning, std::string(kYWarning)}));
  // 200000 / 977 is 204 in whole numbers, and point 0 makes 205 multiples. Point 150000 is not one
  // of them, so it adds one more: 206 in all, which leaves 199794 positive.
  const std::size_t not_positive = kPoints / 977 + 2;  // the multiples of 977, and point 150000
  EXPECT_EQ(table.positive_count, static_cast<int>(kPoints - not_positive));
  EXPECT_EQ(table.y_text_count, kPoints);
  // The samples lie near the start, deep inside and at the very end. Comparisons are exact, so
  // completing the table in blocks may not alter even the last bit.
  for (const std::size_t i : {std::size_t{1}, std::size_t{123'457}, kPoints - 1}) {
    const model::RecoveryPoint& point = table.points[i];
    EXPECT_EQ(point.y, readings[i] - 10);
    EXPECT_EQ(model::Weight(table, i), 0);
    EXPECT_EQ(model::TimeSeconds(table, point), static_cast<double>(i) * 60);
    EXPECT_EQ(model::YCentimetres(table, point), point.y * 100);
  }
  EXPECT_EQ(table.weights.size(), kPoints);

  // The fault lies beyond the negative point 150000, so here too it must win over the warning.
  readings[190'000] = 1e300;
  table = table_of();
  EXPECT_EQ(quenzo::testing::Shown(desktop, ComputeChangeInHead(table)),
            (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  // Points 0 to 189999 have their Y text, and the count stops at the point that failed.
  EXPECT_EQ(table.y_text_count, 190'000u);
  EXPECT_EQ(table.points[189'999].y, readings[189'999] - 10);
  // Its reading would give a Y of 4.63, so 0 shows that no block working ahead left a result
  // behind the fault.
  EXPECT_EQ(table.points[190'001].y, 0);
  EXPECT_EQ(table.weights, std::vector<std::uint8_t>(kPoints, 1))
      << "the steps after Y are not reached";
}

}  // namespace
}  // namespace quenzo::checks
