#pragma once

#include <cstddef>
#include <vector>

namespace quenzo::toolkit {

// Asks the system to back the untouched memory of [data, data + bytes) with
// large pages where it can, so that the first writes into a large new
// buffer take a page fault every two megabytes instead of every four
// kilobytes; on a busy machine those faults cost more than filling the
// buffer. Only a hint: nothing changes where it is not taken.
void AdviseLargePages(void* data, std::size_t bytes);

// Room for `count` elements, on large pages when it is new room.
template <typename T>
void ReserveOnLargePages(std::vector<T>& elements, std::size_t count) {
  if (count <= elements.capacity()) return;
  elements.reserve(count);
  AdviseLargePages(elements.data(), elements.capacity() * sizeof(T));
}

}  // namespace quenzo::toolkit
