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
      BatchProgress progress(err, on_terminal, {"a.qz2", "b.qz2"}, sizes);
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
    BatchProgress progress(err, true, {"a.qz2", "b.qz2"}, {8 * kMiB, 24 * kMiB}, start);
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

// The lines of the runs erase the progress line before each file; it is
// drawn again no sooner than a tenth of a second after it was last drawn.
TEST(BatchProgressTest, ALineErasedForEveryFileIsStillDrawnTenTimesASecondAtMost) {
  std::ostringstream err;
  const Clock::time_point start = Clock::now();
  constexpr std::size_t kFiles = 1000;
  BatchProgress progress(err, true, std::vector<std::string>(kFiles, "small.qz2"),
                         std::vector<std::uintmax_t>(kFiles, 1000), start);
  progress.Redraw(start);
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < kFiles; ++i) {
    progress.Erase();
    drawn += err.str().find("done") != std::string::npos;
    err.str("");
    // 1,000 files in 0.29 s
    progress.FileDone(i, start + std::chrono::microseconds(290 * (i + 1)));
  }
  EXPECT_EQ(drawn, 3u);  // at 0, 0.1 and 0.2 s
}

// A file large enough for a progress line of its own shows its bytes read,
// then each step of its run; a small file among many shows its count alone.
TEST(BatchProgressTest, ALargeFileShowsTheBytesReadAndThenItsSteps) {
  std::ostringstream err;
  const Clock::time_point start = Clock::now();
  BatchProgress progress(err, true, {"/data/tests/big.qz2"}, {55'000'000}, start);
  RunProgress& run = progress.Run(0);
  const std::string count = "quenzo-batch: 0 of 1 file done";
  progress.Redraw(start);
  EXPECT_EQ(err.str(), "\r" + count + "\r");
  run.step = RunProgress::Step::kReading;
  run.bytes_read = 23'400'000;
  err.str("");
  progress.Redraw(start + milliseconds(100));
  EXPECT_EQ(err.str(), "\r" + count + "; big.qz2: 23 of 55 MB read\r");
  run.step = RunProgress::Step::kComputing;
  err.str("");
  progress.Redraw(start + milliseconds(200));
  // The shorter line covers what is left of the longer one.
  EXPECT_EQ(err.str(), "\r" + count + "; big.qz2: computing K" + std::string(5, ' ') + "\r");

  const std::vector<std::string> names(100, "small.qz2");
  BatchProgress many(err, true, names, std::vector<std::uintmax_t>(100, 1000), start);
  many.Run(0).step = RunProgress::Step::kComputing;
  err.str("");
  many.Redraw(start);
  EXPECT_EQ(err.str(), "\rquenzo-batch: 0 of 100 files done\r");
}

}  // namespace
}  // namespace quenzo::app
