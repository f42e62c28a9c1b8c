/*
 * Judges what a column holds by the words of its name, and picks the level column of an export.
 * The name tests split a name into lower-case words and look them up in fixed lists.
 * ChooseLevelColumn applies them to the header first, then falls back on which fields of a reading
 * are numbers, and otherwise words a question to the user. Columns count from 0 in the code and
 * from 1 in the messages.
 */
#include "import/level_column.h"

#include <algorithm>
#include <array>

#include "import/delimited_fields.h"
#include "model/plain_text.h"

namespace quenzo::import {
namespace {

// Entries here and in the lists below must be in lower case, since words are lowered before they
// are compared.
constexpr std::array<std::string_view, 9> kLevelWords = {
    "level", "depth", "head", "water", "wl", "dtw", "stage", "displacement", "drawdown"};
constexpr std::array<std::string_view, 5> kPressureWords = {"psi", "kpa", "bar", "mbar", "hpa"};
// These match the start of a word, so "temp" covers "Temperature" and "cond" covers
// "Conductivity".
constexpr std::array<std::string_view, 2> kOtherQuantityStems = {"temp", "cond"};
// The literals are split because a hex escape takes in every hex digit after it, and c and f are
// such digits. "µS/cm" parts at the slash, so its first word alone is listed.
constexpr std::array<std::string_view, 3> kOtherQuantityWords = {
    "\xC2\xB0"
    "c",
    "\xC2\xB0"
    "f",
    "\xC2\xB5"
    "s"};

// Letters, digits and the bytes of other characters (° and µ among them)
// make words; everything else parts them.
bool IsWordByte(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would fail the last comparison
  // without the cast.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= '0' && byte <= '9') || byte >= 0x80;
}

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Whether some word of the name, in lower case, satisfies `test`.
template <typename Test>
bool AnyWord(std::string_view name, const Test& test) {
  for (std::size_t at = 0; at < name.size();) {
    if (!IsWordByte(name[at])) {
      ++at;
      continue;
    }
    // Each word is a whole run of word bytes: "Water_Level(ft)" yields "water", "level" and "ft".
    const std::size_t start = at;
    while (at < name.size() && IsWordByte(name[at])) ++at;
    if (test(Lower(name.substr(start, at - start)))) return true;
  }
  return false;
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string NameOf(const std::vector<std::string_view>& header, int column) {
  // A row may have more fields than the header, or there may be no header; such a column has an
  // empty name.
  if (column >= static_cast<int>(header.size())) return {};
  return ShownFieldText(header[static_cast<std::size_t>(column)]);
}

}  // namespace

bool NamesALevel(std::string_view name) {
  return AnyWord(name, [](const std::string& word) { return IsOneOf(kLevelWords, word); });
}

bool NamesAPressure(std::string_view name) {
  return AnyWord(name, [](const std::string& word) {
    return IsOneOf(kPressureWords, word) || word.starts_with("pressure");
  });
}

bool NamesAnotherQuantity(std::string_view name) {
  return NamesAPressure(name) || AnyWord(name, [](const std::string& word) {
           return IsOneOf(kOtherQuantityWords, word) ||
                  std::any_of(kOtherQuantityStems.begin(), kOtherQuantityStems.end(),
                              [&](std::string_view stem) { return word.starts_with(stem); });
         });
}

LevelColumn ChooseLevelColumn(const std::vector<std::string_view>& header,
                              const std::vector<std::string_view>& row, const ExportLayout& layout,
                              const DelimitedFormat& format) {
  // The search starts after the later of the two columns, so a clock time is not taken for a
  // level.
  const int after_time = std::max(layout.time_column, layout.clock_column) + 1;
  for (int column = after_time; column < static_cast<int>(header.size()); ++column) {
    const std::string name = NameOf(header, column);
    // The second test turns away names such as "Water Temp", where "water" alone would pass for a
    // level.
    if (NamesALevel(name) && !NamesAnotherQuantity(name)) return {column, {}};
  }
  std::vector<int> numeric;
  for (int column = after_time; column < static_cast<int>(row.size()); ++column) {
    if (ParseExportNumber(row[static_cast<std::size_t>(column)], format.decimal_mark)) {
      numeric.push_back(column);
    }
  }
  // A column without a name passes, since an empty name names no other quantity.
  if (numeric.size() == 1 && !NamesAnotherQuantity(NameOf(header, numeric.front()))) {
    return {numeric.front(), {}};
  }
  std::string listed;
  for (const int column : numeric) {
    if (!listed.empty()) listed += ", ";
    listed += "column " + std::to_string(column + 1);
    if (const std::string name = NameOf(header, column); !name.empty()) {
      listed += " \"" + name + "\"";
    }
  }
  const std::string ask = " Give --level-col with the number or the name of the level column";
  // A single numeric column comes this far only when its name was refused above.
  if (numeric.size() == 1) {
    return {-1,
            "No column of the export is named as a water level, and the one that holds "
            "numbers after the time, " +
                listed + ", holds another quantity." + ask +
                "; a pressure column needs --level-unit psi, kPa or mbar as well."};
  }
  return {-1,
          "No column of the export is named as a water level, and more than one holds "
          "numbers after the time: " +
              listed + "." + ask + "."};
}

}  // namespace quenzo::import
