#include "actions/sort_index.h"

#include <algorithm>
#include <numeric>

namespace quenzo::actions {

std::vector<int> SortIndex(std::span<const double> values) {
  std::vector<int> positions(values.size());
  std::iota(positions.begin(), positions.end(), 0);
  // A stable sort on "strictly smaller" gives the order of a selection sort
  // that takes the earliest of equal values first.
  std::stable_sort(positions.begin(), positions.end(),
                   [&](int a, int b) { return values[a] < values[b]; });
  return positions;
}

}  // namespace quenzo::actions
