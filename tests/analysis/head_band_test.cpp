/*
 * Checks the suggestion of fit marks from normalized head, Y / H0. A table of readings and a grid
 * of existing marks go in; H0, the number of readings in the band, a warning and whether marks
 * were applied come out. The grid is rewritten only when at least two readings lie in the band,
 * otherwise its marks stay. H0 is either given by the caller or taken from the readings.
 */
#include "analysis/head_band.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/session.h"

namespace quenzo::analysis {
namespace {

// The default band's bounds appear in the text with two decimals, so this constant fits only
// model::HeadBand{}.
constexpr char kFewMessage[] =
    "Fewer than two readings lie in the normalized-head band 0.20 to 0.30; the saved marks were "
    "kept.";

// Readings as (time in seconds, Y in the level unit), in grid order.
model::RecoveryTable TableOfY(const std::vector<std::pair<double, double>>& readings) {
  model::RecoveryTable table;
  table.time_unit = model::TimeUnit::kSeconds;
  for (const auto& [time, y] : readings) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = time;
    point.y = y;
  }
  return table;
}

// Row 0 is the heading, so data rows run from 1 to rows.
model::WeightGrid GridMarked(int rows, const std::string& mark) {
  model::WeightGrid grid;
  grid.EmptyTo(rows);
  for (int row = 1; row <= rows; ++row) grid.SetMark(row, mark);
  return grid;
}

std::vector<std::string> MarksOf(const model::WeightGrid& grid) {
  std::vector<std::string> marks;
  for (int row = 1; row < grid.Rows(); ++row) marks.emplace_back(grid.Mark(row));
  return marks;
}

// With H0 = 10 the band covers Y from 2 to 3. In the last case 2, 3 and 2.5 are inside, 1.9 is
// just below and 10 and -1 are far out, so three rows become Use and the rest Ignore.
TEST(HeadBandTest, ZeroOneAndManyReadingsInTheBand) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> readings;
    int in_band;
    std::vector<std::string> marks;  // after the suggestion
  };
  // H0 is the Y at the earliest time with Y > 0: 10 in every case, even
  // where that reading is not the first row or an earlier one has Y <= 0.
  const std::vector<Case> cases = {
      {"zero", {{0, 10}, {10, 5}, {20, 1}}, 0, {"Keep", "Keep", "Keep"}},
      {"one", {{0, 10}, {10, 2.5}, {20, 1}}, 1, {"Keep", "Keep", "Keep"}},
      {"many",
       {{30, 2}, {0, -1}, {5, 10}, {10, 3}, {20, 2.5}, {40, 1.9}},
       3,
       {"Use", "Ignore", "Ignore", "Use", "Use", "Ignore"}},
  };
  for (const Case& c : cases) {
    // "Keep" is neither of the marks the suggestion writes, so a row that was touched by mistake
    // cannot go unnoticed.
    model::WeightGrid grid = GridMarked(static_cast<int>(c.readings.size()), "Keep");
    const BandSuggestion suggestion =
        SuggestBandMarks(TableOfY(c.readings), model::HeadBand{}, std::nullopt, grid);
    ASSERT_TRUE(suggestion.h0.has_value()) << c.name;
    EXPECT_EQ(*suggestion.h0, 10) << c.name;
    EXPECT_EQ(suggestion.in_band, c.in_band) << c.name;
    EXPECT_EQ(suggestion.applied, c.in_band >= 2) << c.name;
    EXPECT_EQ(suggestion.warning, c.in_band >= 2 ? "" : kFewMessage) << c.name;
    EXPECT_EQ(MarksOf(grid), c.marks) << c.name;
  }
}

// The given H0 takes the place of the first positive reading, 10. Then 1.2 / 4 = 0.30 and 0.8 / 4
// = 0.20 count as inside, while 0.79 / 4 = 0.1975 does not.
TEST(HeadBandTest, AGivenH0AndBandBoundsAreInclusive) {
  // With H0 = 4 the readings 0.8 and 1.2 sit on the band's ends.
  const model::RecoveryTable table = TableOfY({{0, 10}, {1, 1.2}, {2, 0.8}, {3, 0.79}});
  model::WeightGrid grid = GridMarked(4, "Use");
  const BandSuggestion suggestion = SuggestBandMarks(table, model::HeadBand{}, 4.0, grid);
  EXPECT_EQ(suggestion.h0, 4.0);
  EXPECT_EQ(suggestion.in_band, 2);
  EXPECT_EQ(MarksOf(grid), (std::vector<std::string>{"Ignore", "Use", "Use", "Ignore"}));

  // Another band names itself in the warning.
  grid = GridMarked(4, "Use");
  // This band asks for Y from 2 to 3, which no reading has, so the warning must carry the bounds
  // 0.50 and 0.75.
  const BandSuggestion narrow =
      SuggestBandMarks(table, model::HeadBand{.low = 0.5, .high = 0.75}, 4.0, grid);
  EXPECT_EQ(narrow.warning,
            "Fewer than two readings lie in the normalized-head band 0.50 to 0.75; the saved marks "
            "were kept.");
}

// Without a Y above 0 there is nothing to normalize by: H0 stays empty, no reading counts as in
// the band, and the ordinary warning is given.
TEST(HeadBandTest, NoPositiveReadingLeavesNoH0AndTheMarks) {
  model::WeightGrid grid = GridMarked(2, "Use");
  const BandSuggestion suggestion =
      SuggestBandMarks(TableOfY({{0, 0}, {1, -2}}), model::HeadBand{}, std::nullopt, grid);
  EXPECT_FALSE(suggestion.h0.has_value());
  EXPECT_EQ(suggestion.in_band, 0);
  EXPECT_EQ(suggestion.warning, kFewMessage);
  EXPECT_EQ(MarksOf(grid), (std::vector<std::string>{"Use", "Use"}));
}

}  // namespace
}  // namespace quenzo::analysis
