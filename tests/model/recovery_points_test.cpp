/*
 * Checks that a copy of the points shares one storage until either side is changed, by comparing
 * the addresses and values of elements on both sides.
 */
#include "model/recovery_points.h"

#include <utility>

#include <gtest/gtest.h>

namespace quenzo::model {
namespace {

RecoveryPoints ThreePoints() {
  RecoveryPoints points;
  for (int row = 1; row <= 3; ++row) points.push_back({.time = row * 1.0, .row = row});
  return points;
}

TEST(RecoveryPointsTest, ACopySharesThePointsUntilEitherSideChangesThem) {
  RecoveryPoints points = ThreePoints();
  const RecoveryPoints shown = points;
  // std::as_const picks the reading access; indexing the non-const list, as the next step does,
  // gives it points of its own.
  EXPECT_EQ(&shown[0], &std::as_const(points)[0]) << "a copy costs nothing a point";

  points[1].y = 5;
  EXPECT_EQ(points[1].y, 5);
  EXPECT_EQ(shown[1].y, 0) << "the copy keeps the points it was made from";
  EXPECT_NE(&shown[0], &std::as_const(points)[0]);
}

TEST(RecoveryPointsTest, EmptyingSharedPointsLeavesTheOtherSideWhole) {
  RecoveryPoints points = ThreePoints();
  const RecoveryPoints kept = points;
  points.clear();
  points.push_back({.time = 9, .row = 1});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.back().time, 3);
  EXPECT_EQ(points.size(), 1u);
}

}  // namespace
}  // namespace quenzo::model
