#include "toolkit/pool_task.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace quenzo::toolkit {

void RunOnPoolWhileWaiting(const std::function<void()>& work, std::chrono::milliseconds interval,
                           const std::function<void()>& waiting) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr error;
  // Enqueued, not spawned: the pool gives an enqueued task a thread even
  // when it has no threads but the calling one, which only waits here.
  oneapi::tbb::task_arena arena;
  arena.enqueue([&] {
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    // Told under the lock: once it is released, the caller may return and
    // take the lock and the condition with it.
    const std::lock_guard lock(mutex);
    done = true;
    finished.notify_one();
  });
  std::unique_lock lock(mutex);
  while (!finished.wait_for(lock, interval, [&] { return done; })) {
    lock.unlock();
    waiting();
    lock.lock();
  }
  if (error) std::rethrow_exception(error);
}

void StartPoolThreads(std::chrono::milliseconds longest) {
  const int threads = oneapi::tbb::this_task_arena::max_concurrency();
  std::atomic<int> arrived = 0;
  const auto until = std::chrono::steady_clock::now() + longest;
  // One task a thread: each waits for the others, so that no thread takes
  // two and every thread of the pool is asked for.
  oneapi::tbb::parallel_for(
      0, threads,
      [&](int) {
        ++arrived;
        while (arrived < threads && std::chrono::steady_clock::now() < until) {
          std::this_thread::yield();
        }
      },
      oneapi::tbb::simple_partitioner());
}

}  // namespace quenzo::toolkit
