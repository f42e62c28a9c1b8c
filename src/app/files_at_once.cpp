/*
 * Holds callers in Enter until enough room is free; Leave must be given the same byte count.
 */
#include "app/files_at_once.h"

#include <algorithm>

namespace quenzo::app {

void FilesAtOnce::Enter(std::uintmax_t bytes) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] {
    // The min keeps the unsigned subtraction from wrapping: with budget 100 and 150 running, 0 is
    // left.
    return running_ == 0 ||
           (running_ < files_ && bytes <= budget_ - std::min(running_bytes_, budget_));
  });
  ++running_;
  running_bytes_ += bytes;
}

void FilesAtOnce::Leave(std::uintmax_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    --running_;
    running_bytes_ -= bytes;
  }
  changed_.notify_all();
}

}  // namespace quenzo::app
