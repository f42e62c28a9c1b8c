/*
 * Checks that RunOnPoolWhileWaiting runs its work on another thread, calls back while it waits,
 * and rethrows the work's exception to the caller.
 */
#include "toolkit/pool_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace quenzo::toolkit {
namespace {

using std::chrono::milliseconds;

TEST(PoolTaskTest, TheCallerHearsFromItWhileTheWorkRunsElsewhere) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id worker;
  int waits = 0;
  RunOnPoolWhileWaiting(
      [&] {
        worker = std::this_thread::get_id();
        std::this_thread::sleep_for(milliseconds(60));
      },
      milliseconds(5), [&] { ++waits; });
  // Reading worker without a lock relies on the call returning only after the work has ended.
  EXPECT_NE(worker, caller);
  EXPECT_GE(waits, 3);
}

TEST(PoolTaskTest, AnErrorOfTheWorkIsRaisedOnTheCallingThread) {
  EXPECT_THROW(RunOnPoolWhileWaiting([] { throw std::runtime_error("work"); }, milliseconds(5),
                                     [] {}),
               std::runtime_error);
}

}  // namespace
}  // namespace quenzo::toolkit
