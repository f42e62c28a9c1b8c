/*
 * Keeps a cap on cores per thread; a CoreShare sets it and its destructor restores the previous
 * one, so nested shares must end in reverse order.
 */
#include "toolkit/core_share.h"

#include <algorithm>
#include <thread>

namespace quenzo::toolkit {
namespace {

// 0: no share given on this thread.
thread_local std::size_t thread_share = 0;

}  // namespace

std::size_t MachineCores() {
  // hardware_concurrency may return 0 when the count is unknown.
  static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  return cores;
}

std::size_t CoresToSpreadOver() {
  return thread_share == 0 ? MachineCores() : std::min(thread_share, MachineCores());
}

CoreShare::CoreShare(std::size_t cores) : previous_(thread_share) {
  thread_share = std::max<std::size_t>(cores, 1);
}

CoreShare::~CoreShare() { thread_share = previous_; }

}  // namespace quenzo::toolkit
