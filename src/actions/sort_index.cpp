#include "actions/sort_index.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quenzo::actions {

std::vector<int> SortIndex(std::span<const double> values) {
  std::vector<int> positions(values.size());
  // A logger writes its readings in time order: then nothing moves.
  if (std::is_sorted(values.begin(), values.end())) {
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
  }
  // Each value beside its position, ordered by value and then by position:
  // the order of a selection sort that takes the earliest of equal values
  // first. Sorting the pairs themselves keeps the comparisons in the cache,
  // which an indirect sort of positions at a million values does not.
  std::vector<std::pair<double, int>> keyed(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) keyed[i] = {values[i], static_cast<int>(i)};
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) positions[i] = keyed[i].second;
  return positions;
}

}  // namespace quenzo::actions
