#pragma once

#include <cstddef>
#include <string_view>

#include "model/recovery_table.h"

namespace quenzo::testing {

// Gives point i of the table these texts: they go into row i + 1 of the
// table's texts (a table of its own), where the point then reads them.
void SetPointTexts(model::RecoveryTable& table, std::size_t i, std::string_view time_text,
                   std::string_view reading_text);

}  // namespace quenzo::testing
