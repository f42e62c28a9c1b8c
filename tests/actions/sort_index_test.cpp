#include "actions/sort_index.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace quenzo::actions {
namespace {

// The order the readings have always been sorted in: a selection sort that
// takes, among the positions not yet taken, the first with the smallest
// value. Quadratic, so it serves only as the reference.
std::vector<int> SelectionSortOrder(const std::vector<double>& values) {
  std::vector<int> order;
  std::vector<bool> taken(values.size(), false);
  for (std::size_t i = 0; i < values.size(); ++i) {
    int best = -1;
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (!taken[j] && (best < 0 || values[j] < values[best])) best = static_cast<int>(j);
    }
    taken[best] = true;
    order.push_back(best);
  }
  return order;
}

TEST(SortIndex, AgreesWithTheSelectionSortOnSmallCases) {
  const std::vector<std::vector<double>> cases = {
      {},
      {5},
      {10, 2, 2},
      {3, 3, 3, 3},
      {0, -0.0, 0},
      {4, 3, 2, 1},
      {1, 2, 3, 4},
      {1e300, -1e300, 5e-324, 0, 5e-324},
      {2.5, 1, 2.5, 1, 0.5, 2.5},
      {-1, 2, -3, -0.5, -3, 0, -0.0, 1e-310, -1e-310},
  };
  for (const std::vector<double>& values : cases) {
    EXPECT_EQ(SortIndex(values), SelectionSortOrder(values)) << "case of " << values.size();
  }
  EXPECT_EQ(SortIndex(std::vector<double>{10, 2, 2}), (std::vector<int>{1, 2, 0}));
}

TEST(SortIndex, AgreesWithTheSelectionSortOnRandomTimesWithTies) {
  std::mt19937 random(7);
  for (int size : {2, 17, 300, 2000}) {
    std::vector<double> values(static_cast<std::size_t>(size));
    std::uniform_int_distribution<int> tenths(0, size / 3 + 1);
    for (double& value : values) value = tenths(random) / 10.0;
    EXPECT_EQ(SortIndex(values), SelectionSortOrder(values)) << size;
  }
}

// A million times cannot be checked against the quadratic sort; the order
// it would give is ascending with ties in input order, which says it all.
TEST(SortIndex, AMillionRandomTimesComeInTheSelectionSortsOrder) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> seconds(0, 100000);
  std::vector<double> values(1000000);
  for (double& value : values) value = seconds(random) * 0.5;
  const std::vector<int> order = SortIndex(values);
  ASSERT_EQ(order.size(), values.size());
  std::vector<bool> seen(values.size(), false);
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_FALSE(seen[order[i]]);
    seen[order[i]] = true;
    if (i == 0) continue;
    const double before = values[order[i - 1]];
    const double here = values[order[i]];
    ASSERT_TRUE(before < here || (before == here && order[i - 1] < order[i])) << i;
  }
}

}  // namespace
}  // namespace quenzo::actions
