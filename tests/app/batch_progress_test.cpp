#include "app/batch_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quenzo::app {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = BatchProgress::Clock;

constexpr std::uintmax_t kMiB = 1 << 20;

TEST(BatchProgressTest, TextGivesTheCountAndTheTimeLeftOnceKnown) {
  EXPECT_EQ(ProgressText(0, 1, std::nullopt), "quenzo-batch: 0 of 1 file done");
  EXPECT_EQ(ProgressText(120, 1000, seconds(42)),
            "quenzo-batch: 120 of 1000 files done, about 0:42 left");
  EXPECT_EQ(ProgressText(3, 9, seconds(725)), "quenzo-batch: 3 of 9 files done, about 12:05 left");
  EXPECT_EQ(ProgressText(3, 9, seconds(3723)),
            "quenzo-batch: 3 of 9 files done, about 1:02:03 left");
}

TEST(BatchProgressTest, OnlyALongRunOnATerminalShowsIt) {
  EXPECT_TRUE(BatchProgress::IsLong(std::vector<std::uintmax_t>(100, 1000)));
  EXPECT_TRUE(BatchProgress::IsLong({1000, 20 * kMiB}));
  EXPECT_FALSE(BatchProgress::IsLong(std::vector<std::uintmax_t>(99, 1000)));
  for (const bool on_terminal : {false, true}) {
    std::ostringstream err;
    {
      const std::vector<std::uintmax_t> sizes =
          on_terminal ? std::vector<std::uintmax_t>{1000, 2000} : std::vector{20 * kMiB, kMiB};
      BatchProgress progress(err, on_terminal, sizes);
      progress.FileDone(0);
      progress.Redraw(Clock::now() + seconds(5));
    }
    EXPECT_EQ(err.str(), "") << on_terminal;
  }
}

TEST(BatchProgressTest, EstimatesFromTheBytesDoneAndRewritesItsLineInPlace) {
  std::ostringstream err;
  const Clock::time_point start = Clock::now();
  {
    BatchProgress progress(err, true, {8 * kMiB, 24 * kMiB}, start);
    progress.Redraw(start);
    const std::string counting = "quenzo-batch: 0 of 2 files done";
    EXPECT_EQ(err.str(), "\r" + counting + "\r");
    progress.Redraw(start + seconds(1));  // the same text is not written again
    EXPECT_EQ(err.str(), "\r" + counting + "\r");

    // A quarter of the bytes in two seconds: six more to go. The longer line
    // simply covers the shorter one.
    err.str("");
    progress.FileDone(0, start + seconds(2));
    const std::string estimating = "quenzo-batch: 1 of 2 files done, about 0:06 left";
    EXPECT_EQ(err.str(), "\r" + estimating + "\r");
    err.str("");
    progress.Redraw(start + seconds(2) + milliseconds(50));
    EXPECT_EQ(err.str(), "");  // drawn a moment ago
    progress.Redraw(start + seconds(4));
    EXPECT_EQ(err.str(), "\r" + ProgressText(1, 2, seconds(12)) + "\r");

    err.str("");
    progress.Erase();
    EXPECT_EQ(err.str(), "\r" + std::string(estimating.size(), ' ') + "\r");
    progress.Erase();  // nothing left to erase
    EXPECT_EQ(err.str(), "\r" + std::string(estimating.size(), ' ') + "\r");

    // Once every file is done the line is not drawn again.
    err.str("");
    progress.FileDone(1, start + seconds(9));
  }
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace quenzo::app
