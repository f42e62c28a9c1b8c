#include "app/ending_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/atomic_file.h"

namespace quenzo::app {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save cut short by the signal: the previous file stays as it was and its
// folder holds nothing else, and the program still ends by that signal.
TEST(EndingSignalsTest, ASignalDuringASaveRemovesItsTemporaryFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path folder =
      fs::temp_directory_path() / ("quenzo-ending-signals-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path saved = folder / "run.qz2";
  std::ofstream(saved, std::ios::binary) << "the previous project";
  for (const int signal_number : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          RemoveUnfinishedSavesOnEndingSignals();
          files::AtomicFile file(saved.string());
          file.Write("half of the new project");
          std::raise(signal_number);
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << signal_number;
    EXPECT_EQ(Contents(saved), "the previous project");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quenzo::app
