#include "actions/sort_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

namespace quenzo::actions {
namespace {

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;

// A key whose unsigned order is the numbers' order: positive numbers keep
// their bits with the sign bit set, negative ones have every bit turned, so
// that a larger magnitude comes first. -0 counts as 0, as it compares.
std::uint64_t OrderKey(double value) {
  if (value == 0) value = 0;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

unsigned Digit(std::uint64_t key, int digit) {
  return static_cast<unsigned>(key >> (digit * kDigitBits)) & (kBuckets - 1);
}

}  // namespace

std::vector<int> SortIndex(std::span<const double> values) {
  std::vector<int> positions(values.size());
  std::iota(positions.begin(), positions.end(), 0);
  // A logger writes its readings in time order: then nothing moves.
  if (std::is_sorted(values.begin(), values.end())) return positions;

  // A radix sort from the lowest digit up: each pass is stable, so equal
  // numbers keep their input order, as a selection sort that takes the
  // earliest of equal values first would give. A pass over a digit that all
  // keys share moves nothing and is left out; readings of one test share
  // their high digits.
  std::vector<std::uint64_t> keys(values.size());
  std::vector<std::array<std::size_t, kBuckets>> counts(kDigits);
  for (auto& count : counts) count.fill(0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    keys[i] = OrderKey(values[i]);
    for (int digit = 0; digit < kDigits; ++digit) {
      ++counts[static_cast<std::size_t>(digit)][Digit(keys[i], digit)];
    }
  }
  std::vector<std::uint64_t> moved_keys(values.size());
  std::vector<int> moved_positions(values.size());
  for (int digit = 0; digit < kDigits; ++digit) {
    std::array<std::size_t, kBuckets>& count = counts[static_cast<std::size_t>(digit)];
    if (count[Digit(keys[0], digit)] == values.size()) continue;
    std::size_t start = 0;
    for (std::size_t& bucket : count) start += std::exchange(bucket, start);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::size_t to = count[Digit(keys[i], digit)]++;
      moved_keys[to] = keys[i];
      moved_positions[to] = positions[i];
    }
    keys.swap(moved_keys);
    positions.swap(moved_positions);
  }
  return positions;
}

}  // namespace quenzo::actions
