// Compares the integer path of the result and general texts of a single
// with the decimal expansion it falls back to, on every bit pattern of a
// single (or on those from FIRST to LAST, given in hex), on four threads.
// Prints the count compared and each difference found; the exit code is 1
// when there was one.
//   number_text_check [FIRST LAST]

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/number_text.h"

namespace {

constexpr int kThreads = 4;
constexpr std::uint64_t kPatternsPerTask = 1 << 20;

struct Tally {
  std::atomic<std::uint64_t> compared{0};
  std::atomic<std::uint64_t> differences{0};
  std::mutex print;
};

void Report(Tally& tally, const char* text_kind, std::uint32_t bits, const std::string& fast,
            const std::string& expanded) {
  const std::lock_guard lock(tally.print);
  if (tally.differences.fetch_add(1) < 100) {
    std::printf("%s of %08x (%.9g): \"%s\", expansion \"%s\"\n", text_kind, bits,
                static_cast<double>(std::bit_cast<float>(bits)), fast.c_str(), expanded.c_str());
  }
}

void Compare(Tally& tally, std::uint64_t first, std::uint64_t last) {
  std::uint64_t compared = 0;
  for (std::uint64_t pattern = first; pattern <= last; ++pattern) {
    const auto bits = static_cast<std::uint32_t>(pattern);
    const float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) continue;
    const std::string result = quenzo::model::ResultText(value);
    const std::string expanded_result = quenzo::model::ExpandedResultValue(value);
    if (result != expanded_result) Report(tally, "result text", bits, result, expanded_result);
    const std::string general = quenzo::model::SingleGeneralText(value);
    const std::string expanded_general = quenzo::model::ExpandedSingleGeneralText(value);
    if (general != expanded_general) Report(tally, "general text", bits, general, expanded_general);
    ++compared;
  }
  tally.compared += compared;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t first = 0;
  std::uint64_t last = 0xFFFFFFFFu;
  if (argc == 3) {
    first = std::stoull(argv[1], nullptr, 16);
    last = std::stoull(argv[2], nullptr, 16);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: number_text_check [FIRST LAST]\n");
    return 2;
  }
  Tally tally;
  std::atomic<std::uint64_t> next_task{first};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (;;) {
        const std::uint64_t start = next_task.fetch_add(kPatternsPerTask);
        if (start > last) return;
        Compare(tally, start, std::min(last, start + kPatternsPerTask - 1));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::printf("%llu finite singles compared, %llu differences\n",
              static_cast<unsigned long long>(tally.compared.load()),
              static_cast<unsigned long long>(tally.differences.load()));
  return tally.differences == 0 ? 0 : 1;
}
