#pragma once

#include <string>
#include <string_view>

#include "model/session.h"
#include "toolkit/desktop.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::bench {

// The save's answer to its question about characters the file cannot hold:
// save them as '?', as OK does.
inline bool SaveEverything(std::string_view) { return true; }

// The worked example's well with `readings` readings a thousandth of a minute
// apart, of a level that is still recovering at the last one (every Y > 0),
// and one reading in ten marked Ignore. The session is reset first.
void FillRecoveringWell(model::Session& session, toolkit::Desktop& desktop, int readings);

// The same project saved by the program itself. Returns the first box the
// save showed, empty when it showed none.
std::string WriteRecoveringWellProject(const std::string& path, int readings);

// The recovering well of a million readings with K computed, as the
// printing benchmarks print it. Made on first use and kept for the rest of
// the process, so that each benchmark of a binary times its own step only.
struct ComputedRecoveringWell {
  explicit ComputedRecoveringWell(int readings);
  model::Session session;
  toolkit::HeadlessDesktop desktop;
};
ComputedRecoveringWell& MillionReadingsComputed();

}  // namespace quenzo::bench
