#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenzo::import {

// How a delimited export writes its fields and its numbers.
struct DelimitedFormat {
  char delimiter = ',';     // ',', ';' or a tab
  char decimal_mark = '.';  // '.' or ','
  friend bool operator==(const DelimitedFormat&, const DelimitedFormat&) = default;
};

// Tells the format from the text's first lines. The delimiter is the one
// that cuts the longest run of consecutive lines into the same number (two
// or more) of fields, so that metadata lines above the table count for
// nothing; on a tie a tab beats a semicolon and a semicolon a comma, since a
// semicolon stands where commas are decimal marks. The decimal mark is a
// comma when the delimiter is not and some field of the table is a number
// with a decimal comma while none is one with a point.
DelimitedFormat DetectDelimitedFormat(std::string_view text);

// The number a field holds in the export's decimal mark: the system's
// number syntax, with the comma in place of the point when that is the mark
// (a point is then no number).
std::optional<double> ParseExportNumber(std::string_view field, char decimal_mark);

// The field as the readings grid holds a number: the same digits, with a
// point for the decimal mark.
std::string GridNumberText(std::string_view field, char decimal_mark);

}  // namespace quenzo::import
