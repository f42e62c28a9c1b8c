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

// Has the pool start its threads now, waiting at most `longest` for them.
// The pool starts a thread when work first comes for it, and a thread it
// cannot start then, as when the memory is used up, ends the program; a
// program that may use up its memory starts them first, while there is
// room for their stacks.
void StartPoolThreads(std::chrono::milliseconds longest);

}  // namespace quenzo::toolkit
