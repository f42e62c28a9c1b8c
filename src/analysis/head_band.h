#pragma once

#include <optional>
#include <string>

#include "model/analysis_choices.h"
#include "model/recovery_table.h"
#include "model/weight_grid.h"

namespace quenzo::analysis {

// What the band suggested for one prepared analysis.
struct BandSuggestion {
  std::optional<double> h0;  // in the level unit; none without a reading with Y > 0
  int in_band = 0;           // readings with low <= Y/H0 <= high
  bool applied = false;      // the marks were written
  std::string warning;       // why they were not, when they were not
};

// H0 is the given value, else the Y of the earliest reading in time with
// Y > 0. With two readings or more in the band every reading in it is
// marked Use and every other Ignore, in the mark column of the weight grid;
// with fewer the marks stay as they are and the suggestion carries the
// warning.
BandSuggestion SuggestBandMarks(const model::RecoveryTable& table, const model::HeadBand& band,
                                std::optional<double> given_h0, model::WeightGrid& weight_grid);

}  // namespace quenzo::analysis
