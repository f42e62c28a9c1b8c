/*
 * Sends pretend files through FilesAtOnce on the oneTBB pool and checks that those inside together
 * keep to a count and a byte budget. RunFiles tallies what lies between Enter and Leave, and the
 * test compares the peaks it returns with the limits.
 */
#include "app/files_at_once.h"

#include <gtest/gtest.h>

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace quenzo::app {
namespace {

struct Limits {
  std::size_t files;
  std::uintmax_t budget;
};

// Files of these sizes started all at once on the pool, each held a while.
struct FilesRun {
  std::uintmax_t heaviest_beside_others = 0;  // the most bytes running at once, but for a file alone
  std::size_t most_files = 0;
  bool largest_alone = true;
};

FilesRun RunFiles(const Limits& limits, const std::vector<std::uintmax_t>& sizes) {
  FilesAtOnce at_once(limits.files, limits.budget);
  std::mutex mutex;
  std::uintmax_t bytes = 0;
  std::size_t files = 0;
  FilesRun run;
  oneapi::tbb::parallel_for(std::size_t{0}, sizes.size(), [&](std::size_t i) {
    at_once.Enter(sizes[i]);
    {
      // The tally rises after Enter and falls before Leave, so it counts no file that is not
      // inside; the other order could report an excess that never was.
      const std::lock_guard lock(mutex);
      bytes += sizes[i];
      ++files;
      run.most_files = std::max(run.most_files, files);
      if (sizes[i] > limits.budget && files > 1) run.largest_alone = false;
      // If a file of 1 joined the one of 12, bytes would be 13, above the budget of 10.
      if (files > 1) run.heaviest_beside_others = std::max(run.heaviest_beside_others, bytes);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    {
      const std::lock_guard lock(mutex);
      bytes -= sizes[i];
      --files;
    }
    at_once.Leave(sizes[i]);
  });
  return run;
}

TEST(FilesAtOnceTest, FilesRunningAtOnceStayWithinTheirCountAndTheirBudget) {
  const FilesRun by_budget = RunFiles({.files = 8, .budget = 10}, {4, 4, 6, 12, 1, 3, 3});
  EXPECT_LE(by_budget.heaviest_beside_others, 10u);
  EXPECT_TRUE(by_budget.largest_alone);

  const FilesRun by_count = RunFiles({.files = 2, .budget = 1000}, std::vector<std::uintmax_t>(12, 1));
  EXPECT_LE(by_count.most_files, 2u);
}

}  // namespace
}  // namespace quenzo::app
