/*
 * Reads unit words from an export's headers, units rows and a user's option into unit values, and
 * gives the centimetres a level unit stands for. Two constant word tables feed a single lookup,
 * which the searches through column names and the test of a units row both go through. Names and
 * factors of lengths come from the model's own units, while those of pressures are kept here.
 * Nothing is stored between calls, so the functions may be called in any order.
 */
#include "import/export_units.h"

#include <array>

#include "import/delimited_fields.h"
#include "model/plain_text.h"

namespace quenzo::import {
namespace {

template <typename Unit>
struct UnitWord {
  std::string_view word;
  Unit unit;
};

// The count must match the list: a larger one would add entries with an empty word, which empty
// text could match.
constexpr std::array<UnitWord<model::TimeUnit>, 17> kTimeWords = {{
    {"s", model::TimeUnit::kSeconds},
    {"sec", model::TimeUnit::kSeconds},
    {"secs", model::TimeUnit::kSeconds},
    {"second", model::TimeUnit::kSeconds},
    {"seconds", model::TimeUnit::kSeconds},
    {"min", model::TimeUnit::kMinutes},
    {"mins", model::TimeUnit::kMinutes},
    {"minute", model::TimeUnit::kMinutes},
    {"minutes", model::TimeUnit::kMinutes},
    {"h", model::TimeUnit::kHours},
    {"hr", model::TimeUnit::kHours},
    {"hrs", model::TimeUnit::kHours},
    {"hour", model::TimeUnit::kHours},
    {"hours", model::TimeUnit::kHours},
    {"d", model::TimeUnit::kDays},
    {"day", model::TimeUnit::kDays},
    {"days", model::TimeUnit::kDays},
}};

// No word stands in both this table and the time table, so a text never names a time and a level
// at once. Words are compared whole, so "m" is not found in "mbar" or "min".
constexpr std::array<UnitWord<LevelUnit>, 15> kLevelWords = {{
    {"ft", LevelUnit::kFeet},
    {"feet", LevelUnit::kFeet},
    {"foot", LevelUnit::kFeet},
    {"m", LevelUnit::kMetres},
    {"metre", LevelUnit::kMetres},
    {"metres", LevelUnit::kMetres},
    {"meter", LevelUnit::kMetres},
    {"meters", LevelUnit::kMetres},
    {"cm", LevelUnit::kCentimetres},
    {"in", LevelUnit::kInches},
    {"inch", LevelUnit::kInches},
    {"inches", LevelUnit::kInches},
    {"psi", LevelUnit::kPsi},
    {"kpa", LevelUnit::kKilopascals},
    {"mbar", LevelUnit::kMillibars},
}};

// Units a logger writes beside its levels and times, which make a row of
// them a units row and name no level.
constexpr std::array<std::string_view, 14> kOtherUnits = {
    "\xC2\xB0"
    "C",
    "\xC2\xB0"
    "F",
    "C",
    "F",
    "degC",
    "degF",
    "bar",
    "hPa",
    "\xC2\xB5"
    "S/cm",
    "uS/cm",
    "mS/cm",
    "%",
    "mV",
    "ppt"};

template <typename Unit, std::size_t N>
std::optional<Unit> Named(const std::array<UnitWord<Unit>, N>& words, std::string_view word) {
  // Trimming here lets callers pass the raw piece after a comma: " ft" from "Level, ft" is found
  // as "ft".
  word = model::TrimBlanks(word);
  for (const UnitWord<Unit>& entry : words) {
    if (model::EqualsIgnoringCase(entry.word, word)) return entry.unit;
  }
  return std::nullopt;
}

// The places a name may give its unit, most telling first.
template <typename Find>
auto UnitIn(std::string_view name, const Find& find) -> decltype(find(name)) {
  name = model::TrimBlanks(name);
  // Brackets win over a comma: "Depth, m (ft)" gives feet. Bracketed text that is no unit does not
  // end the search.
  if (const std::string_view bracketed = BracketedText(name); !bracketed.empty()) {
    if (auto unit = find(bracketed)) return unit;
  }
  // The last comma counts, so "Level, raw, ft" is tried as " ft".
  if (const std::size_t comma = name.rfind(','); comma != std::string_view::npos) {
    if (auto unit = find(name.substr(comma + 1))) return unit;
  }
  // This succeeds only for a name that is a unit by itself; "Level ft" gives nothing.
  return find(name);
}

bool IsUnitText(std::string_view raw_field) {
  // The views below point into this string, so it must stay alive until the last comparison.
  const std::string field = ShownFieldText(raw_field);
  const std::string_view bracketed = BracketedText(field);
  const std::string_view text = model::TrimBlanks(bracketed.empty() ? field : bracketed);
  if (TimeUnitNamed(text) || LevelUnitNamed(text)) return true;
  for (const std::string_view unit : kOtherUnits) {
    if (model::EqualsIgnoringCase(unit, text)) return true;
  }
  return false;
}

}  // namespace

std::optional<model::TimeUnit> TimeUnitNamed(std::string_view word) {
  return Named(kTimeWords, word);
}

std::optional<LevelUnit> LevelUnitNamed(std::string_view word) { return Named(kLevelWords, word); }

std::optional<model::TimeUnit> TimeUnitOf(std::string_view name) {
  return UnitIn(name, [](std::string_view text) { return TimeUnitNamed(text); });
}

std::optional<LevelUnit> LevelUnitOf(std::string_view name) {
  return UnitIn(name, [](std::string_view text) { return LevelUnitNamed(text); });
}

std::string_view BracketedText(std::string_view name) {
  name = model::TrimBlanks(name);
  if (name.empty()) return {};
  const char close = name.back();
  // Brackets count only at the end of the name: "Level (ft) raw" gives empty text.
  if (close != ')' && close != ']') return {};
  const std::size_t open = name.rfind(close == ')' ? '(' : '[');
  if (open == std::string_view::npos) return {};
  // The view drops both brackets. In "Level (ft)", of size 10 with the opening one at 6, it takes
  // 10 - 6 - 2 = 2 characters from 7, "ft". It points into the caller's text and lives no longer
  // than that.
  return name.substr(open + 1, name.size() - open - 2);
}

bool IsUnitsRow(const std::vector<std::string_view>& fields) {
  bool any = false;
  for (const std::string_view field : fields) {
    // Blank fields neither help nor spoil the row, but a row of blanks alone leaves `any` false
    // and is no units row.
    if (model::TrimBlanks(field).empty()) continue;
    if (!IsUnitText(field)) return false;
    any = true;
  }
  return any;
}

std::optional<LevelUnit> ParseLevelUnitOption(std::string_view text) {
  // Comparing with the names LevelUnitName gives keeps the accepted options and the shown names
  // the same. A unit added to the enum must be added here too, or it cannot be chosen.
  for (const LevelUnit unit :
       {LevelUnit::kInches, LevelUnit::kFeet, LevelUnit::kCentimetres, LevelUnit::kMetres,
        LevelUnit::kPsi, LevelUnit::kKilopascals, LevelUnit::kMillibars}) {
    if (model::EqualsIgnoringCase(LevelUnitName(unit), text)) return unit;
  }
  return std::nullopt;
}

bool IsPressure(LevelUnit unit) {
  return unit == LevelUnit::kPsi || unit == LevelUnit::kKilopascals ||
         unit == LevelUnit::kMillibars;
}

std::string_view LevelUnitName(LevelUnit unit) {
  if (const std::optional<model::LengthUnit> length = LengthUnitOf(unit)) {
    return model::LengthUnitName(length);
  }
  // Lengths have returned above, so only pressures need a case.
  switch (unit) {
    case LevelUnit::kPsi:
      return "psi";
    case LevelUnit::kKilopascals:
      return "kPa";
    case LevelUnit::kMillibars:
      return "mbar";
    default:
      return {};
  }
}

std::optional<model::LengthUnit> LengthUnitOf(LevelUnit unit) {
  switch (unit) {
    case LevelUnit::kInches:
      return model::LengthUnit::kInches;
    case LevelUnit::kFeet:
      return model::LengthUnit::kFeet;
    case LevelUnit::kCentimetres:
      return model::LengthUnit::kCentimetres;
    case LevelUnit::kMetres:
      return model::LengthUnit::kMetres;
    // Having no length unit is how LevelUnitName tells a pressure from a length.
    default:
      return std::nullopt;
  }
}

// A level times this factor is in centimetres: 2 psi is 140.614 cm of water. As 1 kPa is 10 mbar,
// their two factors must keep that ratio.
double CentimetresPer(LevelUnit unit) {
  switch (unit) {
    case LevelUnit::kPsi:
      return 70.3070;
    case LevelUnit::kKilopascals:
      return 10.1972;
    case LevelUnit::kMillibars:
      return 1.01972;
    default:
      return model::CentimetresPerUnit(LengthUnitOf(unit));
  }
}

}  // namespace quenzo::import
