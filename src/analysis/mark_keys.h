#pragma once

#include <optional>

#include "model/weight_grid.h"

namespace quenzo::analysis {

// The keys that change marks in RecDatWeightGrid.
enum class MarkKey {
  kSpace,   // toggles: a "Use" mark becomes "Ignore", any other mark "Use"
  kUse,     // U
  kIgnore,  // I
};

// The mark key of a key code: ' ', 'u' or 'U', 'i' or 'I'; nothing for any
// other key.
std::optional<MarkKey> MarkKeyFor(int key_code);

// Acts only when the current cell and the selection corner both lie in the
// mark column, on the rows from the smaller to the larger of their rows, as
// one change of the grid. Recomputes nothing: the marks count at the next
// Compute K/Plot. False when it did not act.
bool HandleMarkKey(model::WeightGrid& grid, MarkKey key);

// A key typed into RecDatWeightGrid: HandleMarkKey for Space, U or I (either
// case); true when the key was one of the three and acted.
bool PressMarkKey(model::WeightGrid& weight_grid, char key);

}  // namespace quenzo::analysis
