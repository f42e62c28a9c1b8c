#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_choices.h"
#include "model/geometry_values.h"
#include "model/recovery_table.h"
#include "model/weight_grid.h"

namespace quenzo::analysis {

// What the band suggested for one prepared analysis.
struct BandSuggestion {
  std::optional<double> h0;  // in the level unit; none without a reading with Y > 0
  int in_band = 0;           // readings with Y > 0 and low <= Y/H0 <= high
  bool applied = false;      // the marks were written
  std::string warning;       // why they were not, when they were not
};

// A bound of a band as the texts name it: two decimals, "0.20".
std::string BandBoundText(double bound);

// H0 when none is given: the largest Y of the readings. The displacement of
// a recovering well is largest at its start, so readings of a logger started
// before the slug went in, near 0, do not take its place, and an
// overshooting first reading is kept. None without a reading with Y > 0.
std::optional<double> DefaultH0(const model::RecoveryTable& table);

// 1 for each reading in the band, 0 for the others: Y in cm > 0, as the fit
// takes a reading, and low <= Y/H0 <= high. All 0 without an H0 above 0.
std::vector<std::uint8_t> ReadingsInBand(const model::RecoveryTable& table,
                                         const model::HeadBand& band, std::optional<double> h0);

// H0 is the given value, else DefaultH0. With two readings or more in the
// band every reading in it is marked Use and every other Ignore, in the mark
// column of the weight grid; with fewer the marks stay as they are and the
// suggestion carries the warning.
BandSuggestion SuggestBandMarks(const model::RecoveryTable& table, const model::HeadBand& band,
                                std::optional<double> given_h0, model::WeightGrid& weight_grid);

// The H0 a slug of the project's volume gives in the casing, in the
// readings' level unit: V / (π rc²), with V the slug volume in litres and rc
// half the casing diameter as entered (the water stands in the casing, not
// in the filter pack). None when the volume is not a number above 0 or the
// result is not a finite number above 0.
std::optional<double> ExpectedH0(std::string_view slug_volume_text,
                                 const model::GeometryValues& geometry,
                                 std::optional<model::LengthUnit> level_unit);

}  // namespace quenzo::analysis
