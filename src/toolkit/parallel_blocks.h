#pragma once

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

namespace quenzo::toolkit {

// The fewest rows of a table worth a task of their own: a row costs the
// program's steps some ten to a few hundred nanoseconds, handing a block to
// another thread of the pool a few microseconds. Below two such shares the
// calling thread does all the work.
inline constexpr std::size_t kRowsWorthATask = 16384;

// The threads of the pool that work on the calling thread's behalf.
inline std::size_t PoolThreads() {
  return static_cast<std::size_t>(std::max(1, oneapi::tbb::this_task_arena::max_concurrency()));
}

// How many blocks of at least `smallest` items `count` items are worth
// splitting into: one per thread of the pool at most, and one alone for a
// small table.
inline std::size_t BlocksFor(std::size_t count, std::size_t smallest) {
  return std::clamp<std::size_t>(count / std::max<std::size_t>(smallest, 1), 1, PoolThreads());
}

// Runs work(block) for every block from 0 to blocks - 1 on the pool; the
// results come in block order. The work of a block must touch nothing
// another block writes. An exception of a block is raised again once all are
// done, the first in block order, as if the blocks had run one after the
// other and the later ones had not mattered.
template <typename Result, typename Work>
std::vector<Result> RunBlocksInParallel(std::size_t blocks, Work work) {
  // The blocks write their results side by side: the bits of a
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
  if (blocks == 1) {
    run(0);
  } else {
    oneapi::tbb::parallel_for(std::size_t{0}, blocks, run);
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  return results;
}

// Runs start(i) and then task(i) for every i from 0 to count - 1 on the
// pool, and hands every result to `deliver` in index order, one at a time,
// as soon as it and all results before it are done, on whichever thread of
// the pool is free. start(i) is called in index order, one at a time, when
// fewer than `in_hand` tasks have started and not been delivered; it may
// wait, as for room for its task. An exception of start, a task or deliver
// is raised again once the tasks in hand are done, the first in index
// order, as if the tasks had run one after the other: nothing after it is
// delivered, and no task starts after it is known.
template <typename Result, typename Start, typename Task, typename Deliver>
void RunInOrder(std::size_t count, std::size_t in_hand, Start start, Task task,
                Deliver deliver) {
  // A token carries its error to the taking stage rather than ending the
  // pipeline by an exception: the pool drops the tokens in hand then
  // without destroying them, and what they hold would leak.
  struct Done {
    std::size_t index = 0;
    std::optional<Result> result;
    std::exception_ptr error;
  };
  using oneapi::tbb::filter_mode;
  using oneapi::tbb::make_filter;
  std::size_t next = 0;
  std::atomic<bool> stopped = false;
  std::exception_ptr first_error;  // written by the taking stage alone
  oneapi::tbb::parallel_pipeline(
      std::max<std::size_t>(in_hand, 1),
      make_filter<void, Done>(filter_mode::serial_in_order,
                              [&](oneapi::tbb::flow_control& control) {
                                Done started{.index = next};
                                if (next == count || stopped) {
                                  control.stop();
                                  return started;
                                }
                                try {
                                  start(next);
                                } catch (...) {
                                  started.error = std::current_exception();
                                }
                                ++next;
                                return started;
                              }) &
          make_filter<Done, Done>(filter_mode::parallel,
                                  [&](Done done) {
                                    if (done.error || stopped) return done;
                                    try {
                                      done.result.emplace(task(done.index));
                                    } catch (...) {
                                      done.error = std::current_exception();
                                    }
                                    return done;
                                  }) &
          make_filter<Done, void>(filter_mode::serial_in_order, [&](Done done) {
            if (stopped) return;
            try {
              if (done.error) std::rethrow_exception(done.error);
              deliver(done.index, *done.result);
            } catch (...) {
              first_error = std::current_exception();
              stopped = true;
            }
          }));
  if (first_error) std::rethrow_exception(first_error);
}

// Runs task(0) … task(blocks - 1) over the blocks of `block_size` items
// that `items` items make, with twice as many results in hand as the pool
// has threads at most, and hands each result to `deliver` in block order,
// as RunInOrder does: for work split into blocks of a large table whose
// results must be taken in the table's order, as the bytes of a file. A
// table too small for two tasks is done on the calling thread alone.
template <typename Result, typename Task, typename Deliver>
void RunBlocksInOrder(std::size_t items, std::size_t block_size, Task task, Deliver deliver) {
  const std::size_t blocks = (items + block_size - 1) / block_size;
  if (BlocksFor(items, kRowsWorthATask) < 2) {
    for (std::size_t block = 0; block < blocks; ++block) {
      Result result = task(block);
      deliver(block, result);
    }
    return;
  }
  RunInOrder<Result>(
      blocks, 2 * PoolThreads(), [](std::size_t) {}, task, deliver);
}

}  // namespace quenzo::toolkit
