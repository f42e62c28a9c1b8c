/*
 * Checks how SummarizeSite turns a list of tests into geometric means, ranges and counts for the
 * site and for its wells. Row builds one test from a well name, an optional K and a clean flag,
 * and the tests compare the summary with means worked out by hand. Tests that are not clean count
 * only towards the total.
 */
#include "model/site_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quenzo::model {
namespace {

SiteTest Row(const char* well, std::optional<double> k, bool clean = true) {
  return {.well = well, .k = k, .clean = clean};
}

TEST(SiteSummaryTest, GeometricMeansOverTheCleanTestsOfTheSiteAndOfEachWell) {
  const std::vector<SiteTest> tests = {
      Row("MW-1", 0.5),          Row("MW-2", 8),
      Row("MW-1", 2),            Row("MW-3", 3),
      Row("MW-2", 32),           Row("MW-2", 1e6, false),  // not clean: left out
      Row("MW-4", std::nullopt, false),  // stopped before K
      Row("", 4),                // counts for the site, for no well
  };
  const SiteSummary summary = SummarizeSite(tests);
  // All eight rows are counted here, but only six in the next line: the unclean 1e6 and the test
  // stopped before K fall out.
  EXPECT_EQ(summary.tests, 8);
  EXPECT_EQ(summary.count, 6);
  // (0.5 · 8 · 2 · 3 · 32 · 4)^(1/6) = 3072^(1/6) = 3.81274.
  EXPECT_NEAR(*summary.geometric_mean, std::pow(3072.0, 1.0 / 6), 1e-12);
  EXPECT_EQ(*summary.min, 0.5);
  EXPECT_EQ(*summary.max, 32);
  // MW-3 has one clean test and no mean of its own; in the order the wells
  // first appear.
  ASSERT_EQ(summary.wells.size(), 2u);
  EXPECT_EQ(summary.wells[0].well, "MW-1");
  EXPECT_EQ(summary.wells[0].count, 2);
  EXPECT_NEAR(summary.wells[0].geometric_mean, 1.0, 1e-15);  // √(0.5 · 2)
  EXPECT_EQ(summary.wells[1].well, "MW-2");
  EXPECT_NEAR(summary.wells[1].geometric_mean, 16.0, 1e-13);  // √(8 · 32)
  EXPECT_EQ(summary.wells[1].min, 8);
  // Were the unclean test let in, this would be 1e6.
  EXPECT_EQ(summary.wells[1].max, 32);
}

TEST(SiteSummaryTest, AWellWhoseTestsDifferByMoreThanAFactorOfTwoIsMarked) {
  struct Case {
    double low;
    double high;
    bool spread;
  };
  // A ratio of exactly 2 is still within the limit. In 3 and 0.9, a ratio of 3.33, the larger
  // value comes first, so the order of the tests must not matter.
  for (const Case& each : {Case{1, 2, false}, Case{1, 2.0000001, true}, Case{3, 0.9, true},
                           Case{5, 5, false}}) {
    SCOPED_TRACE(each.high);
    const std::vector<SiteTest> tests = {Row("MW-1", each.low), Row("MW-1", each.high)};
    const SiteSummary summary = SummarizeSite(tests);
    ASSERT_EQ(summary.wells.size(), 1u);
    EXPECT_EQ(summary.wells[0].spread, each.spread);
  }
}

TEST(SiteSummaryTest, NoCleanTestGivesACountAndNoMean) {
  // The second test has a K of 0.7, but having a K is not enough without being clean.
  const std::vector<SiteTest> tests = {Row("MW-1", std::nullopt, false),
                                       Row("MW-1", 0.7, false)};
  const SiteSummary summary = SummarizeSite(tests);
  EXPECT_EQ(summary.tests, 2);
  EXPECT_EQ(summary.count, 0);
  EXPECT_FALSE(summary.geometric_mean);
  EXPECT_FALSE(summary.min);
  EXPECT_TRUE(summary.wells.empty());
}

}  // namespace
}  // namespace quenzo::model
