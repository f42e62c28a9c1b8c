#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/delimited_format.h"
#include "import/export_layout.h"

namespace quenzo::import {

// Whether a column's name, by its words in any case, names a water level:
// level, depth, head, water, WL, DTW, stage, displacement or drawdown.
bool NamesALevel(std::string_view name);

// Whether it names a pressure, a temperature or a conductivity: a word
// that starts with pressure, temp or cond, or one of psi, kPa, bar, mbar,
// hPa, °C, °F, µS.
bool NamesAnotherQuantity(std::string_view name);

// Whether it names a pressure: a word that starts with pressure, or one of
// psi, kPa, bar, mbar, hPa.
bool NamesAPressure(std::string_view name);

// The level column when none is given, from 0, or a problem.
struct LevelColumn {
  int column = -1;
  std::string problem;
};

// The first column after the time whose name names a water level and no
// other quantity, filled or not, so that an empty level column is refused
// row by row rather than replaced by the next. Without such a name, the one
// numeric column after the time in `row` (the first reading), unless it
// names another quantity; with more than one, or with that one, the problem
// lists the numeric columns after the time by number and name and asks for
// the level column.
LevelColumn ChooseLevelColumn(const std::vector<std::string_view>& header,
                              const std::vector<std::string_view>& row, const ExportLayout& layout,
                              const DelimitedFormat& format);

}  // namespace quenzo::import
