#pragma once

#include <string>
#include <vector>

#include "model/recovery_table.h"
#include "model/weight_grid.h"

namespace quenzo::analysis {

// The mark column of RecDatWeightGrid from the saved keys: "Use" on every
// row, then "Ignore" on the first point whose key (time text joined to the
// reading text) equals a key, trimmed. Readings that share a key share the
// mark of the first of them only; a key that matches nothing is passed over.
// Costs O(points + keys): one look-up a point in a flat table of the keys.
void ApplyIgnoreList(const model::RecoveryTable& table, const std::vector<std::string>& ignore_list,
                     model::WeightGrid& grid);

}  // namespace quenzo::analysis
