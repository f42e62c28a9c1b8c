// Checks the number texts of singles on every bit pattern of a single (or
// on those from FIRST to LAST, given in hex), on four threads.
//
//   number_text_check [FIRST LAST]
//     compares the integer path of the result and the general text with the
//     decimal expansion it falls back to; prints the count compared and each
//     difference found, and exits with 1 when there was one.
//   number_text_check --digest [FIRST LAST]
//     prints a digest of the two texts for each run of 2^20 patterns, so
//     that two builds (before and after a change) can be compared with diff.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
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

// FNV-1a over both texts of every finite pattern, each text ended by a 0.
std::uint64_t Digest(std::uint64_t first, std::uint64_t last) {
  std::uint64_t digest = 0xcbf29ce484222325u;
  const auto add = [&](const std::string& text) {
    for (const char c : text) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    digest *= 0x100000001b3u;
  };
  for (std::uint64_t pattern = first; pattern <= last; ++pattern) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
    if (!std::isfinite(value)) continue;
    add(quenzo::model::ResultText(value));
    add(quenzo::model::SingleGeneralText(value));
  }
  return digest;
}

// Runs task(start, end) on the runs of patterns from first to last.
void OnFourThreads(std::uint64_t first, std::uint64_t last,
                   const std::function<void(std::uint64_t, std::uint64_t)>& task) {
  std::atomic<std::uint64_t> next{first};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (;;) {
        const std::uint64_t start = next.fetch_add(kPatternsPerTask);
        if (start > last) return;
        task(start, std::min(last, start + kPatternsPerTask - 1));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
  const bool digest = argc > 1 && std::strcmp(argv[1], "--digest") == 0;
  const int range_at = digest ? 2 : 1;
  std::uint64_t first = 0;
  std::uint64_t last = 0xFFFFFFFFu;
  if (argc == range_at + 2) {
    first = std::stoull(argv[range_at], nullptr, 16);
    last = std::stoull(argv[range_at + 1], nullptr, 16);
  } else if (argc != range_at) {
    std::fprintf(stderr, "usage: number_text_check [--digest] [FIRST LAST]\n");
    return 2;
  }
  if (digest) {
    std::vector<std::uint64_t> digests((last - first) / kPatternsPerTask + 1);
    OnFourThreads(first, last, [&](std::uint64_t start, std::uint64_t end) {
      digests[(start - first) / kPatternsPerTask] = Digest(start, end);
    });
    for (std::size_t i = 0; i < digests.size(); ++i) {
      std::printf("%08llx %016llx\n", static_cast<unsigned long long>(first + i * kPatternsPerTask),
                  static_cast<unsigned long long>(digests[i]));
    }
    return 0;
  }
  Tally tally;
  OnFourThreads(first, last,
                [&](std::uint64_t start, std::uint64_t end) { Compare(tally, start, end); });
  std::printf("%llu finite singles compared, %llu differences\n",
              static_cast<unsigned long long>(tally.compared.load()),
              static_cast<unsigned long long>(tally.differences.load()));
  return tally.differences == 0 ? 0 : 1;
}
