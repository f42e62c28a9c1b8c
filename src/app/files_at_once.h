#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace quenzo::app {

// The files analysed at once: at most so many, and files whose sizes add up
// to at most the budget, except that a file larger than the budget runs
// once it would run alone.
class FilesAtOnce {
 public:
  FilesAtOnce(std::size_t files, std::uintmax_t budget) : files_(files), budget_(budget) {}

  // Waits until a file of `bytes` may start beside those running, and
  // counts it in.
  void Enter(std::uintmax_t bytes);
  void Leave(std::uintmax_t bytes);

 private:
  std::size_t files_;
  std::uintmax_t budget_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t running_ = 0;
  std::uintmax_t running_bytes_ = 0;
};

}  // namespace quenzo::app
