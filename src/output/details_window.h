#pragma once

#include "model/session.h"

namespace quenzo::output {

// Puts the summary's details text and table into the details window: the
// grid is cut to its header row and then gets one row per point with its
// time, Y and fitted Y texts. The header texts stay as they are.
void FillDetailsWindow(model::Session& session);

}  // namespace quenzo::output
