#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace quenzo::app {

// Runs task(0) … task(count - 1) on up to `threads` threads of their own and
// hands every result to `deliver` on the calling thread, in index order, as
// soon as it and all results before it are done; a result is dropped once
// delivered. While the calling thread waits, it calls `waiting` at least once
// per `interval`. An exception of a task is raised again on the calling
// thread when its result is due, as if the tasks had run there one after the
// other. When no thread can be started, the calling thread runs the tasks.
template <typename Result>
void RunInParallelInOrder(std::size_t count, int threads,
                          const std::function<Result(std::size_t)>& task,
                          const std::function<void(std::size_t, Result&)>& deliver,
                          std::chrono::milliseconds interval,
                          const std::function<void()>& waiting) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t next_task = 0;

  auto work = [&] {
    for (;;) {
      std::size_t index;
      {
        std::lock_guard lock(mutex);
        if (next_task == count) return;
        index = next_task++;
      }
      std::optional<Result> result;
      std::exception_ptr error;
      try {
        result.emplace(task(index));
      } catch (...) {
        error = std::current_exception();
      }
      {
        std::lock_guard lock(mutex);
        slots[index].result = std::move(result);
        slots[index].error = error;
        slots[index].done = true;
      }
      finished.notify_one();
    }
  };

  std::vector<std::jthread> workers;
  const std::size_t wanted = std::min<std::size_t>(count, threads < 1 ? 1 : threads);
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
    std::size_t& next_task;
    std::size_t count;
    ~StopOnExit() {
      std::lock_guard lock(mutex);
      next_task = count;
    }
  } stop_on_exit{mutex, next_task, count};

  for (std::size_t index = 0; index < count; ++index) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      while (!slots[index].done) {
        if (finished.wait_for(lock, interval) == std::cv_status::timeout) {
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
  }
}

}  // namespace quenzo::app
