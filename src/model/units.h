#pragma once

#include <string_view>

namespace quenzo::model {

// Indices of the length-unit lists (in, ft, cm, m) and the time-unit lists
// (sec, min, hr, day). -1 is a list with no entry selected.
inline constexpr int kLengthUnitCount = 4;
inline constexpr int kTimeUnitCount = 4;
inline constexpr int kNoSelection = -1;

enum LengthUnit : int { kInches = 0, kFeet = 1, kCentimetres = 2, kMetres = 3 };
enum TimeUnit : int { kSeconds = 0, kMinutes = 1, kHours = 2, kDays = 3 };

// The unit's name; a subscript-out-of-range fault for an index outside the list.
std::string_view LengthUnitName(int index);
std::string_view TimeUnitName(int index);

// Centimetres or seconds per unit; 0 for an index outside the list, so a
// list without a selection converts everything to 0.
double CentimetresPerUnit(int length_unit);
double SecondsPerUnit(int time_unit);

// Into computation units: value × factor.
double ToCentimetres(double value, int length_unit);
double ToSeconds(double value, int time_unit);
// Out of computation units: value × (1 / factor), the reciprocal formed first.
double FromCentimetres(double centimetres, int length_unit);

}  // namespace quenzo::model
