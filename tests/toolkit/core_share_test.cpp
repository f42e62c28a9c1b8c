#include "toolkit/core_share.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace quenzo::toolkit {
namespace {

// A share holds on its own thread while it lives, the innermost one
// counting, and never gives more cores than the machine has or fewer than one.
TEST(CoreShareTest, AShareHoldsOnItsThreadWhileItLives) {
  const std::size_t machine = MachineCores();
  ASSERT_GE(machine, 1u);
  EXPECT_EQ(CoresToSpreadOver(), machine);
  {
    const CoreShare outer(2);
    EXPECT_EQ(CoresToSpreadOver(), std::min<std::size_t>(2, machine));
    {
      const CoreShare none(0);
      EXPECT_EQ(CoresToSpreadOver(), 1u);
      std::size_t elsewhere = 0;
      std::thread([&] { elsewhere = CoresToSpreadOver(); }).join();
      EXPECT_EQ(elsewhere, machine);
    }
    EXPECT_EQ(CoresToSpreadOver(), std::min<std::size_t>(2, machine));
    const CoreShare more(machine + 5);
    EXPECT_EQ(CoresToSpreadOver(), machine);
  }
  EXPECT_EQ(CoresToSpreadOver(), machine);
}

}  // namespace
}  // namespace quenzo::toolkit
