/*
 * Runs small tasks through RunInParallelInOrder and checks which results reach the delivery
 * callback, in what order, how many tasks overlap and which thread runs them. Tasks may run at the
 * same time, so what they count in common is an atomic or sits behind a mutex. Sleeps in the tasks
 * create the overlaps and the reversed finishing order that the checks need. The options vary from
 * test to test: a thread count, a weight budget, or a limit on how far tasks may run ahead of
 * delivery.
 */
#include "toolkit/parallel_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quenzo::toolkit {
namespace {

using std::chrono::milliseconds;

TEST(ParallelInOrderTest, DeliversInIndexOrderWhateverOrderTheTasksEndIn) {
  for (const int threads : {1, 4, 64}) {
    std::vector<std::size_t> delivered;
    std::atomic<int> running = 0, most_running = 0;
    RunInParallelInOrder<std::size_t>(
        12, {.threads = threads},
        [&](std::size_t i) {
          const int now = ++running;
          int seen = most_running.load();
          // A failed exchange reloads seen with the current maximum, so the loop ends when this
          // thread has stored its count or another has stored one at least as high.
          while (now > seen && !most_running.compare_exchange_weak(seen, now)) {
          }
          // Later tasks end first.
          std::this_thread::sleep_for(milliseconds(2 * (12 - i)));
          --running;
          return i * 10;
        },
        [&](std::size_t i, std::size_t& result) {
          EXPECT_EQ(result, i * 10);
          delivered.push_back(i);
        },
        milliseconds(1), [] {});
    EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}))
        << threads;
    // With 64 threads the 12 tasks are the bound; with 1 thread it is 1.
    EXPECT_LE(most_running, std::min(threads, 12)) << threads;
    if (threads > 1) {
      EXPECT_GT(most_running, 1) << threads;
    }
  }
}

TEST(ParallelInOrderTest, AFailedTaskRaisesItsErrorWhenItsTurnComes) {
  std::vector<std::size_t> delivered;
  EXPECT_THROW(RunInParallelInOrder<int>(
                   50, {.threads = 4},
                   [](std::size_t i) {
                     // Tasks after this one may already have run by the time the error surfaces,
                     // but their results must not be delivered: only 0 and 1 come before it.
                     if (i == 2) throw std::runtime_error("task 2");
                     return static_cast<int>(i);
                   },
                   [&](std::size_t i, int&) { delivered.push_back(i); }, milliseconds(1), [] {}),
               std::runtime_error);
  EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1}));
}

TEST(ParallelInOrderTest, TheCallerHearsFromItWhileASlowTaskRuns) {
  int waits = 0;
  RunInParallelInOrder<int>(
      1, {.threads = 2}, [](std::size_t) {
        std::this_thread::sleep_for(milliseconds(60));
        return 0;
      },
      [](std::size_t, int&) {}, milliseconds(5), [&] { ++waits; });
  // A 60 ms task has room for about twelve waits of 5 ms; asking for 3 leaves slack for a busy
  // machine.
  EXPECT_GE(waits, 3);
}

// One task at a time with nothing to hear while waiting needs no thread:
// the calling thread runs them, in order, each delivered before the next.
TEST(ParallelInOrderTest, OneAtATimeRunsOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  // Either one thread for five tasks or one task with eight threads allowed: both leave a single
  // task running at a time.
  for (const auto& [count, threads] : {std::pair<std::size_t, int>{5, 1}, {1, 8}}) {
    std::vector<std::size_t> steps;
    RunInParallelInOrder<std::size_t>(
        count, {.threads = threads},
        [&](std::size_t i) {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          steps.push_back(i);
          return i;
        },
        [&](std::size_t i, std::size_t&) { steps.push_back(100 + i); }, milliseconds(1), {});
    std::vector<std::size_t> expected;
    // Deliveries are marked by adding 100, so five tasks give 0, 100, 1, 101 and so on to 4, 104.
    // A task started before the previous delivery would break the alternation.
    for (std::size_t i = 0; i < count; ++i) expected.insert(expected.end(), {i, 100 + i});
    EXPECT_EQ(steps, expected) << count << " tasks, " << threads << " threads";
  }
}

TEST(ParallelInOrderTest, TasksRunningAtOnceStayWithinTheirWeightBudget) {
  // Budget 10: never more than 10 at once, and the 12 runs alone.
  const std::vector<std::uintmax_t> weights = {4, 4, 6, 12, 1, 3, 3};
  std::mutex mutex;
  std::uintmax_t running_weight = 0, heaviest = 0;
  bool twelve_alone = true;
  std::vector<int> order;
  RunInParallelInOrder<int>(
      weights.size(),
      {.threads = 8, .weight = [&](std::size_t i) { return weights[i]; }, .budget = 10},
      [&](std::size_t i) {
        // The weight is added before the checks and taken off after them, so both looks at the sum
        // include the task itself.
        auto start_or_end = [&](bool start) {
          std::lock_guard lock(mutex);
          if (start) running_weight += weights[i];
          // The 12 is left out here because it exceeds the budget even when it runs alone.
          if (weights[i] <= 10) heaviest = std::max(heaviest, running_weight);
          if (weights[i] == 12 && running_weight != 12) twelve_alone = false;
          if (!start) running_weight -= weights[i];
        };
        start_or_end(true);
        std::this_thread::sleep_for(milliseconds(20));
        start_or_end(false);
        return static_cast<int>(i);
      },
      [&](std::size_t, int& i) { order.push_back(i); }, milliseconds(1), [] {});
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_LE(heaviest, 10u);
  EXPECT_TRUE(twelve_alone);
}

TEST(ParallelInOrderTest, TasksStartOnlySoFarAheadOfTheLastDelivered) {
  std::mutex mutex;
  std::size_t delivered = 0, furthest_ahead = 0;
  RunInParallelInOrder<int>(
      40, {.threads = 8, .ahead = 3},
      [&](std::size_t i) {
        {
          std::lock_guard lock(mutex);
          // Counts the tasks from the first undelivered one up to this one: with 4 delivered, task
          // 6 gives 3. Delivery follows index order, so delivered is at most i here and the
          // unsigned subtraction cannot wrap.
          furthest_ahead = std::max(furthest_ahead, i + 1 - delivered);
        }
        std::this_thread::sleep_for(milliseconds(1));
        return static_cast<int>(i);
      },
      [&](std::size_t, int&) {
        // A slow caller: the tasks would run far ahead of it unhindered.
        std::this_thread::sleep_for(milliseconds(3));
        std::lock_guard lock(mutex);
        ++delivered;
      },
      milliseconds(1), [] {});
  EXPECT_EQ(delivered, 40u);
  EXPECT_LE(furthest_ahead, 3u);
  // Without a lower bound, tasks run strictly one by one would pass too.
  EXPECT_GE(furthest_ahead, 2u);
}

}  // namespace
}  // namespace quenzo::toolkit
