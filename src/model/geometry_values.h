#pragma once

#include <optional>
#include <string>

#include "model/units.h"

namespace quenzo::model {

// The well geometry as the check read it: texts as entered (trimmed),
// numbers in the chosen units, and the lengths in centimetres.
struct GeometryValues {
  // The units of the two lists, none where a list has no selection.
  std::optional<LengthUnit> vertical_unit = LengthUnit::kFeet;
  std::optional<LengthUnit> radial_unit = LengthUnit::kInches;
  std::string h_text, lw_text, le_text;
  double h = 0, lw = 0, le = 0;
  double h_cm = 0, lw_cm = 0, le_cm = 0;
  std::string dw_text;
  double dw = 0;
  double rw = 0, rw_cm = 0;
  std::string dc_text;
  double dc = 0;
  double rc = 0;
  std::string dpor_text;
  double n = 0;  // drained filter-pack porosity as a fraction
  double rc_effective = 0, rc_effective_cm = 0;
};

}  // namespace quenzo::model
