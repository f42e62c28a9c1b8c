#pragma once

#include <chrono>
#include <functional>

namespace quenzo::toolkit {

// Runs `work` as one task on the pool and calls `waiting` on the calling
// thread every `interval` until it is done: for work whose caller must
// keep something alive meanwhile, as a progress line. The calling thread
// does none of the work. An exception of the work is raised again here.
void RunOnPoolWhileWaiting(const std::function<void()>& work, std::chrono::milliseconds interval,
                           const std::function<void()>& waiting);

}  // namespace quenzo::toolkit
