/*
 * Keeps each thread's live counters as a linked stack whose top receives the counts.
 */
#include "files/read_counter.h"

namespace quenzo::files {
namespace {

thread_local ReadCounter* current = nullptr;

}  // namespace

ReadCounter::ReadCounter(std::atomic<std::uintmax_t>& bytes_read)
    : bytes_read_(bytes_read), outer_(current) {
  current = this;
}

// Must run on the constructing thread, newest counter first, or current would dangle.
ReadCounter::~ReadCounter() { current = outer_; }

void ReadCounter::Count(std::size_t bytes) {
  if (current != nullptr) current->bytes_read_.fetch_add(bytes, std::memory_order_relaxed);
}

}  // namespace quenzo::files
