/*
 * Runs ComputePlotRanges on small recovery tables and compares the five ranges it leaves in the
 * table. Points with positive Y give the largest time and the Y extremes, and the axis limits are
 * powers of ten around those extremes, held between about 1e-7 and 1e6. A single positive point is
 * widened instead: time 3 and Y 0.4 give an x_max of 6 and Y from 0.2 to 0.8. Without a positive
 * point the fixed ranges 10, 1, 10, 1, 10 apply.
 */
#include "checks/plot_ranges.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quenzo::checks {
namespace {

struct RangeCase {
  // Doubles as the suffix of the test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  std::vector<std::pair<double, double>> points;  // time, Y
  model::PlotRanges expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.label; }

class PlotRangesOf : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PlotRangesOf, Points) {
  const RangeCase& c = GetParam();
  model::RecoveryTable table;
  // No case expects -1, so a range that ComputePlotRanges fails to write shows up as a mismatch.
  table.plot_ranges = {-1, -1, -1, -1, -1};
  for (const auto& [time, y] : c.points) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = time;
    point.y = y;
  }
  ComputePlotRanges(table);
  const model::PlotRanges& r = table.plot_ranges;
  // The comparisons are exact, so the expected decades must carry the rounding of the repeated
  // division, down to the last digit.
  EXPECT_EQ(r.x_max, c.expected.x_max);
  EXPECT_EQ(r.y_min_data, c.expected.y_min_data);
  EXPECT_EQ(r.y_max_data, c.expected.y_max_data);
  EXPECT_EQ(r.y_axis_min, c.expected.y_axis_min);
  EXPECT_EQ(r.y_axis_max, c.expected.y_axis_max);
}

// The decades are those of dividing 1e6 by 10 step by step in double
// arithmetic: ..., 1e-05, 1.0000000000000002e-06, 1.0000000000000002e-07.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRangesOf,
    ::testing::Values(
        RangeCase{"smallest_Y_a_power_of_ten", {{1, 5}, {2, 0.1}}, {2, 0.1, 5, 0.1, 10}},
        RangeCase{"between_0_05_and_8", {{1, 8}, {3, 0.05}, {2, 1}}, {3, 0.05, 8, 0.01, 10}},
        RangeCase{"largest_Y_a_power_of_ten", {{1, 10}, {2, 2}}, {2, 2, 10, 1, 10}},
        RangeCase{"one_positive_point", {{3, 0.4}, {5, -1}}, {6, 0.2, 0.8, 0.1, 1}},
        RangeCase{"one_point_at_time_0", {{0, 4}}, {0.01, 2, 8, 1, 10}},
        RangeCase{"one_point_early", {{0.004, 4}}, {0.01, 2, 8, 1, 10}},
        RangeCase{"no_positive_point", {{5, 0}, {9, -2}}, {10, 1, 10, 1, 10}},
        RangeCase{"no_point", {}, {10, 1, 10, 1, 10}},
        RangeCase{"Y_at_1e_minus_6_stops_one_step_later", {{1, 1e-6}, {2, 1}},
                  {2, 1e-6, 1, 1.0000000000000002e-07, 1.0000000000000002}},
        RangeCase{"tiny_Y_floors_near_1e_minus_7", {{1, 1e-9}, {2, 1e-8}},
                  {2, 1e-9, 1e-8, 1.0000000000000002e-07, 1.0000000000000002e-06}},
        RangeCase{"top_is_the_first_product_from_1e_minus_7", {{1, 1e-9}, {2, 5e7}},
                  {2, 1e-9, 5e7, 1.0000000000000002e-07, 1000000.0000000001}},
        RangeCase{"top_at_most_1e6", {{1, 0.01}, {2, 1e7}}, {2, 0.01, 1e7, 0.01, 1e6}},
        RangeCase{"Y_above_the_start_of_YMinData", {{1, 2e9}, {2, 3e9}}, {2, 1e9, 3e9, 1e5, 1e6}},
        RangeCase{"non_positive_rows_take_no_part", {{1, 2}, {50, 0}, {60, -3}, {2, 3}},
                  {2, 2, 3, 1, 10}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.label; });

// The marks Use and Ignore are the fit's business: every point with Y > 0
// spans the axes.
TEST(PlotRanges, IgnoredPointsWithPositiveYCount) {
  model::RecoveryTable table;
  // The second point has weight 0 but still counts. Were it dropped, the lone point (1, 2) would
  // give an x_max of 2 and an axis minimum of 1, not 40 and 0.01.
  for (const auto& [time, y, weight] : {std::tuple{1.0, 2.0, 1.0}, std::tuple{40.0, 0.03, 0.0}}) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = time;
    point.y = y;
    table.weights.push_back(static_cast<std::uint8_t>(weight));
  }
  ComputePlotRanges(table);
  EXPECT_EQ(table.plot_ranges.x_max, 40);
  EXPECT_EQ(table.plot_ranges.y_axis_min, 0.01);
}

}  // namespace
}  // namespace quenzo::checks
