#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "toolkit/core_share.h"

namespace quenzo::toolkit {

// How much may run at once: at most `threads` tasks, and tasks whose
// weights add up to at most `budget`, except that a task heavier than the
// budget still runs once it would be alone. A task starts only while fewer
// than `ahead` tasks have started and not been delivered, which bounds the
// results held at once when the caller delivers slower than the tasks run.
struct ParallelLimits {
  int threads = 1;
  // The weight of a task, asked for once, on a worker thread, when the
  // task is next to start: a weight that takes a while to find, as the
  // size of a file, is found while the tasks before it run, not all before
  // the first one starts. It must not raise. None: every task weighs 0.
  std::function<std::uintmax_t(std::size_t)> weight;
  std::uintmax_t budget = std::numeric_limits<std::uintmax_t>::max();
  std::size_t ahead = std::numeric_limits<std::size_t>::max();
};

// Runs task(0) … task(count - 1), started in index order, on threads of
// their own within the limits, and hands every result to `deliver` on the
// calling thread, in index order, as soon as it and all results before it
// are done; a result is dropped once delivered. While the calling thread
// waits, it calls `waiting`, when given, at least once per `interval`. An
// exception of a task is raised again on the calling thread when its result
// is due, as if the tasks had run there one after the other. When no thread
// can be started, the calling thread runs the tasks; so it does when only
// one task may run at a time and there is no `waiting` to call, which
// spares a small run the start of a thread and of the allocator's arena
// for it.
template <typename Result>
void RunInParallelInOrder(std::size_t count, const ParallelLimits& limits,
                          const std::function<Result(std::size_t)>& task,
                          const std::function<void(std::size_t, Result&)>& deliver,
                          std::chrono::milliseconds interval,
                          const std::function<void()>& waiting) {
  const std::size_t wanted = std::min<std::size_t>(count, std::max(limits.threads, 1));
  if (wanted <= 1 && !waiting) {
    for (std::size_t index = 0; index < count; ++index) {
      Result result = task(index);
      deliver(index, result);
    }
    return;
  }

  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable finished;  // the calling thread waits for results
  std::condition_variable room;      // workers wait for the weight to allow the next task
  std::size_t next_task = 0;
  std::size_t delivered = 0;
  std::uintmax_t running_weight = 0;
  std::size_t running = 0;
  bool stopping = false;
  // The weight of the next task, asked for once.
  std::size_t weighed = count;
  std::uintmax_t next_weight = 0;
  auto weight_of_next = [&] {
    if (weighed != next_task) {
      next_weight = limits.weight ? limits.weight(next_task) : 0;
      weighed = next_task;
    }
    return next_weight;
  };

  auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      room.wait(lock, [&] {
        if (stopping || next_task == count) return true;
        if (next_task - delivered >= std::max<std::size_t>(limits.ahead, 1)) return false;
        return running == 0 ||
               weight_of_next() <= limits.budget - std::min(running_weight, limits.budget);
      });
      if (stopping || next_task == count) return;
      const std::uintmax_t weight = weight_of_next();
      const std::size_t index = next_task++;
      running_weight += weight;
      ++running;
      lock.unlock();
      std::optional<Result> result;
      std::exception_ptr error;
      try {
        result.emplace(task(index));
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      slots[index].result = std::move(result);
      slots[index].error = error;
      slots[index].done = true;
      running_weight -= weight;
      --running;
      // The calling thread waits for the first result not delivered; waking
      // it for any other takes a core from a task for nothing.
      if (index == delivered) finished.notify_one();
      room.notify_all();
    }
  };

  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i < wanted; ++i) {
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the machine gives no more threads; those started do the work
    }
  }
  if (workers.empty()) work();

  // Stop the workers from taking new tasks before a raised error unwinds the
  // slots they write into; the jthreads then join.
  struct StopOnExit {
    std::mutex& mutex;
    std::condition_variable& room;
    bool& stopping;
    ~StopOnExit() {
      std::lock_guard lock(mutex);
      stopping = true;
      room.notify_all();
    }
  } stop_on_exit{mutex, room, stopping};

  for (std::size_t index = 0; index < count; ++index) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      while (!slots[index].done) {
        if (!waiting) {
          finished.wait(lock);
        } else if (finished.wait_for(lock, interval) == std::cv_status::timeout) {
          lock.unlock();
          waiting();
          lock.lock();
        }
      }
      slot = std::move(slots[index]);
      slots[index] = Slot{};
    }
    if (slot.error) std::rethrow_exception(slot.error);
    deliver(index, *slot.result);
    std::lock_guard lock(mutex);
    ++delivered;
    room.notify_all();
  }
}

// Runs task(0) … task(blocks - 1) on the cores this thread may spread over,
// with twice as many results in hand as threads at most, and hands each
// result to `deliver` in block order: for work split into blocks of a large
// table whose results must be taken in the table's order.
template <typename Result>
void RunBlocksInOrder(std::size_t blocks, const std::function<Result(std::size_t)>& task,
                      const std::function<void(std::size_t, Result&)>& deliver) {
  const std::size_t threads = CoresToSpreadOver();
  const ParallelLimits limits{.threads = static_cast<int>(threads), .ahead = 2 * threads};
  RunInParallelInOrder<Result>(blocks, limits, task, deliver, std::chrono::seconds(1), nullptr);
}

}  // namespace quenzo::toolkit
