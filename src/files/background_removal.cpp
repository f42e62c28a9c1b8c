/*
 * Unlinks files on one worker thread fed by a queue. Remove() starts the thread at its first call
 * and queues the path, Run() takes the paths in order, and Finish() waits for the last unlink. One
 * mutex guards the queue and the two flags.
 */
#include "files/background_removal.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "files/unfinished_saves.h"

namespace quenzo::files {
namespace {

class BackgroundRemoval {
 public:
  ~BackgroundRemoval() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Remove(const std::string& path) {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) {
        try {
          thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
          ::unlink(path.c_str());
          return;
        }
      }
      paths_.push_back({path, UnfinishedSave(path)});
    }
    wake_.notify_all();
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return paths_.empty() && !removing_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !paths_.empty(); });
      // The queue is empty here only when stopping, so paths queued before the destructor are
      // still unlinked.
      if (paths_.empty()) return;
      // The note moves along with the path and lasts past the unlink.
      const Pending pending = std::move(paths_.front());
      paths_.pop_front();
      // The last path has left the queue while its file still exists; without this flag Finish()
      // would return too early.
      removing_ = true;
      lock.unlock();
      ::unlink(pending.path.c_str());
      lock.lock();
      removing_ = false;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // A program that ends on a signal before the thread came to a file
  // removes it then.
  struct Pending {
    std::string path;
    UnfinishedSave note;
  };
  std::deque<Pending> paths_;
  bool removing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

BackgroundRemoval& Removal() {
  static BackgroundRemoval removal;
  return removal;
}

}  // namespace

void RemoveInBackground(const std::string& path) { Removal().Remove(path); }

void FinishBackgroundRemovals() { Removal().Finish(); }

}  // namespace quenzo::files
