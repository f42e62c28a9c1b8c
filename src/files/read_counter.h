#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace quenzo::files {

// While it lives, the file readers add the bytes they read on this thread to
// the counter, which another thread may read to show how far a long read has
// come. Counters on one thread nest: the innermost counts.
class ReadCounter {
 public:
  explicit ReadCounter(std::atomic<std::uintmax_t>& bytes_read);
  ~ReadCounter();
  ReadCounter(const ReadCounter&) = delete;
  ReadCounter& operator=(const ReadCounter&) = delete;

  // For the readers: counts bytes read on this thread.
  static void Count(std::size_t bytes);

 private:
  std::atomic<std::uintmax_t>& bytes_read_;
  ReadCounter* outer_;
};

}  // namespace quenzo::files
