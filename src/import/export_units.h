#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/units.h"

namespace quenzo::import {

// The units a logger writes its levels in: lengths, or pressures that stand
// for the head of water above the sensor.
enum class LevelUnit { kInches, kFeet, kCentimetres, kMetres, kPsi, kKilopascals, kMillibars };

// A unit word alone, in any case: s, sec, secs, second(s); min, mins,
// minute(s); h, hr, hrs, hour(s); d, day(s).
std::optional<model::TimeUnit> TimeUnitNamed(std::string_view word);
// ft, feet, foot; m, metre(s), meter(s); cm; in, inch(es); psi, kPa, mbar.
std::optional<LevelUnit> LevelUnitNamed(std::string_view word);

// The unit a column's header or its field in a units row names: in
// parentheses or brackets, after a comma, or the whole text.
std::optional<model::TimeUnit> TimeUnitOf(std::string_view name);
std::optional<LevelUnit> LevelUnitOf(std::string_view name);

// The text in the last parentheses or brackets of a name; empty when none.
std::string_view BracketedText(std::string_view name);

// A row under the header that gives the columns' units: no field but units
// of time, length, pressure, temperature or conductivity (in brackets or
// not) and blanks, and at least one unit.
bool IsUnitsRow(const std::vector<std::string_view>& fields);

// The unit a user names: in, ft, cm, m, psi, kPa or mbar, in any case.
std::optional<LevelUnit> ParseLevelUnitOption(std::string_view text);

bool IsPressure(LevelUnit unit);
std::string_view LevelUnitName(LevelUnit unit);

// The level unit of the project's own list that a length is.
std::optional<model::LengthUnit> LengthUnitOf(LevelUnit unit);

// Centimetres per unit; a pressure is the head of water of 1000 kg/m³ under
// standard gravity that it holds up: 1 psi = 0.703070 m, 1 kPa = 0.101972 m,
// 1 mbar = 0.0101972 m.
double CentimetresPer(LevelUnit unit);

}  // namespace quenzo::import
