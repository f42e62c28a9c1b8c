#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/list_index.h"

namespace quenzo::model {

// The units of lengths and times, in the order of every list that offers them.
enum class LengthUnit { kInches, kFeet, kCentimetres, kMetres };
enum class TimeUnit { kSeconds, kMinutes, kHours, kDays };

inline constexpr std::array kLengthUnits{LengthUnit::kInches, LengthUnit::kFeet,
                                         LengthUnit::kCentimetres, LengthUnit::kMetres};
inline constexpr std::array kTimeUnits{TimeUnit::kSeconds, TimeUnit::kMinutes, TimeUnit::kHours,
                                       TimeUnit::kDays};

// The unit a list index names; none for kNoSelection or an index outside
// the list.
constexpr std::optional<LengthUnit> LengthUnitAt(int index) { return EntryAt(kLengthUnits, index); }
constexpr std::optional<TimeUnit> TimeUnitAt(int index) { return EntryAt(kTimeUnits, index); }

// Below, a unit is that of a list, none when the list has no selection.

// The unit's name; a list without a selection has none and raises the
// subscript-out-of-range fault.
std::string_view LengthUnitName(std::optional<LengthUnit> unit);
std::string_view TimeUnitName(std::optional<TimeUnit> unit);

// Centimetres or seconds per unit; 0 without a selection, so that such a
// list converts everything to 0.
double CentimetresPerUnit(std::optional<LengthUnit> unit);
double SecondsPerUnit(std::optional<TimeUnit> unit);

// Into computation units: value × factor.
double ToCentimetres(double value, std::optional<LengthUnit> unit);
double ToSeconds(double value, std::optional<TimeUnit> unit);
// Out of computation units: value × (1 / factor), the reciprocal formed first.
double FromCentimetres(double centimetres, std::optional<LengthUnit> unit);

}  // namespace quenzo::model
