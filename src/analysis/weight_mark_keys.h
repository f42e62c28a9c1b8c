#pragma once

#include "toolkit/text_grid.h"

namespace quenzo::analysis {

// A key typed into RecDatWeightGrid: Space turns each selected "Use" into
// "Ignore" and any other mark into "Use"; U and I (either case) set "Use" or
// "Ignore". It acts on the rows of the selection only when both the current
// cell and the selection corner lie in the mark column, and recomputes
// nothing. True when the key was one of the three and acted.
bool PressMarkKey(toolkit::TextGrid& weight_grid, char key);

}  // namespace quenzo::analysis
