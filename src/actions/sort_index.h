#pragma once

#include <span>
#include <vector>

namespace quenzo::actions {

// SortIndex: the positions of the numbers in ascending order, counting from
// 0; equal numbers keep their input order. The numbers themselves are not
// moved. Linear in n, so a million readings sort at once.
std::vector<int> SortIndex(std::span<const double> values);

}  // namespace quenzo::actions
