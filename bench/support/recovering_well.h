#pragma once

#include <string>

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::bench {

// The worked example's well with `readings` readings a thousandth of a minute
// apart, of a level that is still recovering at the last one (every Y > 0),
// and one reading in ten marked Ignore. The session is reset first.
void FillRecoveringWell(model::Session& session, toolkit::Desktop& desktop, int readings);

// The same project saved by the program itself. Returns the first box the
// save showed, empty when it showed none.
std::string WriteRecoveringWellProject(const std::string& path, int readings);

}  // namespace quenzo::bench
