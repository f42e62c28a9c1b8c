#include "toolkit/parallel_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quenzo::toolkit {
namespace {

using std::chrono::milliseconds;

TEST(ParallelBlocksTest, ResultsComeInBlockOrderAndTheFirstFailedBlockInOrderRaises) {
  const std::vector<int> squares =
      RunBlocksInParallel<int>(9, [](std::size_t block) { return static_cast<int>(block * block); });
  EXPECT_EQ(squares, (std::vector<int>{0, 1, 4, 9, 16, 25, 36, 49, 64}));

  // Block 6 fails at once, block 2 only after a while: block 2's error is
  // the one raised, as when the blocks run one after the other.
  try {
    RunBlocksInParallel<int>(8, [](std::size_t block) -> int {
      if (block == 2) {
        std::this_thread::sleep_for(milliseconds(20));
        throw std::runtime_error("block 2");
      }
      if (block == 6) throw std::runtime_error("block 6");
      return 0;
    });
    FAIL() << "nothing raised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "block 2");
  }
}

TEST(ParallelBlocksTest, BlocksOfASmallTableAreOneAndOfALargeOneAtMostThePools) {
  EXPECT_EQ(BlocksFor(0, kRowsWorthATask), 1u);
  EXPECT_EQ(BlocksFor(2 * kRowsWorthATask - 1, kRowsWorthATask), 1u);
  EXPECT_EQ(BlocksFor(2 * kRowsWorthATask, kRowsWorthATask), std::min<std::size_t>(2, PoolThreads()));
  EXPECT_EQ(BlocksFor(1000 * kRowsWorthATask, kRowsWorthATask), PoolThreads());
}

TEST(ParallelBlocksTest, ResultsAreDeliveredInIndexOrderWhateverOrderTheTasksEndIn) {
  std::vector<std::size_t> started, delivered;
  RunInOrder<std::string>(
      12, 12, [&](std::size_t i) { started.push_back(i); },
      [](std::size_t i) {
        // Later tasks end first.
        std::this_thread::sleep_for(milliseconds(2 * (12 - i)));
        return std::to_string(i * 10);
      },
      [&](std::size_t i, std::string& result) {
        EXPECT_EQ(result, std::to_string(i * 10));
        delivered.push_back(i);
      });
  const std::vector<std::size_t> in_order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(started, in_order);
  EXPECT_EQ(delivered, in_order);
}

TEST(ParallelBlocksTest, AFailedTaskRaisesItsErrorWhenItsTurnComesAndNothingAfterIsDelivered) {
  std::vector<std::size_t> delivered;
  try {
    RunInOrder<int>(
        50, 8, [](std::size_t) {},
        [](std::size_t i) {
          // A later task that fails first does not decide the error.
          if (i == 4) throw std::runtime_error("task 4");
          if (i == 2) {
            std::this_thread::sleep_for(milliseconds(20));
            throw std::runtime_error("task 2");
          }
          return static_cast<int>(i);
        },
        [&](std::size_t i, int&) { delivered.push_back(i); });
    FAIL() << "nothing raised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "task 2");
  }
  EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1}));
}

TEST(ParallelBlocksTest, TasksStartOnlySoFarAheadOfTheLastDelivered) {
  std::mutex mutex;
  std::size_t delivered = 0, furthest_ahead = 0;
  RunInOrder<int>(
      40, 3,
      [&](std::size_t i) {
        const std::lock_guard lock(mutex);
        furthest_ahead = std::max(furthest_ahead, i + 1 - delivered);
      },
      [](std::size_t i) { return static_cast<int>(i); },
      [&](std::size_t, int&) {
        // A slow taker: the tasks would run far ahead of it unhindered.
        std::this_thread::sleep_for(milliseconds(2));
        const std::lock_guard lock(mutex);
        ++delivered;
      });
  EXPECT_EQ(delivered, 40u);
  EXPECT_LE(furthest_ahead, 3u);
}

// A table too small for two tasks costs no hand-over: every block runs and
// is delivered on the calling thread, one after the other.
TEST(ParallelBlocksTest, ASmallTableIsDoneInOrderOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::size_t> steps;
  RunBlocksInOrder<std::size_t>(
      kRowsWorthATask, 4096,
      [&](std::size_t block) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        steps.push_back(block);
        return block;
      },
      [&](std::size_t block, std::size_t&) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        steps.push_back(100 + block);
      });
  EXPECT_EQ(steps, (std::vector<std::size_t>{0, 100, 1, 101, 2, 102, 3, 103}));
}

}  // namespace
}  // namespace quenzo::toolkit
