#pragma once

#include <cstddef>

namespace quenzo::toolkit {

// The machine's cores, asked of the system once: the system reads a file
// each time it is asked, and threads asking at once queue on its lock.
std::size_t MachineCores();

// The cores that work on the calling thread may spread over: the machine's,
// or the share a CoreShare gave this thread.
std::size_t CoresToSpreadOver();

// While it lives, work on the calling thread spreads over at most `cores`
// cores (at least one): for a caller that already runs work like it on the
// other cores, where more threads would only take turns with each other.
class CoreShare {
 public:
  explicit CoreShare(std::size_t cores);
  ~CoreShare();
  CoreShare(const CoreShare&) = delete;
  CoreShare& operator=(const CoreShare&) = delete;

 private:
  std::size_t previous_;
};

}  // namespace quenzo::toolkit
