#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "toolkit/core_share.h"

namespace quenzo::toolkit {

// The fewest rows of a table worth a thread of their own: a row costs the
// program's steps some ten to a few hundred nanoseconds, starting a thread
// and the allocator's arena it takes tens of microseconds. Below two such
// shares the calling thread does all the work.
inline constexpr std::size_t kRowsWorthAThread = 16384;

// How many blocks of at least `smallest` items `count` items are worth
// splitting into: one per core this thread may spread over at most, and one
// alone for a small table, so that it pays for no thread.
inline std::size_t BlocksFor(std::size_t count, std::size_t smallest) {
  return std::clamp<std::size_t>(count / std::max<std::size_t>(smallest, 1), 1,
                                 CoresToSpreadOver());
}

// Runs work(block) for every block from 0 to blocks - 1, each on a thread of
// its own but the first, which the calling thread runs; the results come in
// block order. The work of a block must touch nothing another block writes.
// An exception of a block is raised again once all are done, the first in
// block order. When the machine gives no more threads, the calling thread
// runs the blocks that have none.
template <typename Result, typename Work>
std::vector<Result> RunBlocksInParallel(std::size_t blocks, Work work) {
  // The threads write their results side by side: the bits of a
  // std::vector<bool> share their bytes.
  static_assert(!std::is_same_v<Result, bool>, "bool results would share bytes");
  std::vector<Result> results(blocks);
  std::vector<std::exception_ptr> errors(blocks);
  const auto run = [&](std::size_t block) {
    try {
      results[block] = work(block);
    } catch (...) {
      errors[block] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    std::size_t started = 1;
    for (; started < blocks; ++started) {
      try {
        threads.emplace_back(run, started);
      } catch (const std::system_error&) {
        break;
      }
    }
    run(0);
    for (std::size_t block = started; block < blocks; ++block) run(block);
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  return results;
}

}  // namespace quenzo::toolkit
