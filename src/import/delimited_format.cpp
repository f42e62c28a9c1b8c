#include "import/delimited_format.h"

#include <array>
#include <vector>

#include "import/delimited_fields.h"
#include "model/fault.h"
#include "model/numeric_text.h"

namespace quenzo::import {
namespace {

// Enough lines for a metadata head and a good stretch of the table.
constexpr int kSampleLines = 200;
// In order of preference on a tie.
constexpr std::array<char, 3> kDelimiters = {'\t', ';', ','};

// A run of consecutive non-blank lines cut into the same number of fields,
// two or more: its length and its first line (an index into the lines).
struct Run {
  int length = 0;
  std::size_t first = 0;
};

Run LongestRun(const std::vector<std::string_view>& lines, char delimiter) {
  std::vector<std::string_view> fields;
  Run best;
  Run current;
  std::size_t current_count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SplitFields(lines[i], delimiter, fields);
    if (fields.size() >= 2 && fields.size() == current_count) {
      ++current.length;
    } else {
      current = {fields.size() >= 2 ? 1 : 0, i};
      current_count = fields.size();
    }
    if (current.length > best.length) best = current;
  }
  return best;
}

char DetectDecimalMark(const std::vector<std::string_view>& lines, std::size_t first,
                       char delimiter) {
  if (delimiter == ',') return '.';
  std::vector<std::string_view> fields;
  bool comma_numbers = false;
  for (std::size_t i = first; i < lines.size(); ++i) {
    SplitFields(lines[i], delimiter, fields);
    for (const std::string_view field : fields) {
      if (field.find('.') != std::string_view::npos && ParseExportNumber(field, '.')) return '.';
      if (field.find(',') != std::string_view::npos && ParseExportNumber(field, ',')) {
        comma_numbers = true;
      }
    }
  }
  return comma_numbers ? ',' : '.';
}

// A number too large for a double is none that a logger wrote.
std::optional<double> ParseOrNothing(std::string_view text) {
  try {
    return model::ParseNumber(text);
  } catch (const model::Fault&) {
    return std::nullopt;
  }
}

}  // namespace

DelimitedFormat DetectDelimitedFormat(std::string_view text) {
  std::vector<std::string_view> lines;
  TextLines cursor(text);
  for (TextLine line; static_cast<int>(lines.size()) < kSampleLines && cursor.Next(line);) {
    if (!IsBlankLine(line.text)) lines.push_back(line.text);
  }
  DelimitedFormat format;
  Run best;
  for (const char delimiter : kDelimiters) {
    const Run run = LongestRun(lines, delimiter);
    if (run.length > best.length) {
      best = run;
      format.delimiter = delimiter;
    }
  }
  format.decimal_mark = DetectDecimalMark(lines, best.first, format.delimiter);
  return format;
}

std::optional<double> ParseExportNumber(std::string_view field, char decimal_mark) {
  if (decimal_mark == '.') return ParseOrNothing(field);
  // Numbers are short: a field that does not fit is no number of a logger.
  std::array<char, 64> copy;
  if (field.size() > copy.size()) return std::nullopt;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '.') return std::nullopt;
    copy[i] = c == decimal_mark ? '.' : c;
  }
  return ParseOrNothing(std::string_view(copy.data(), field.size()));
}

std::string GridNumberText(std::string_view field, char decimal_mark) {
  std::string text(field);
  if (decimal_mark != '.') {
    for (char& c : text) {
      if (c == decimal_mark) c = '.';
    }
  }
  return text;
}

}  // namespace quenzo::import
