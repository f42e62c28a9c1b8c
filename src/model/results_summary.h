#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/results_table.h"
#include "model/units.h"

namespace quenzo::model {

// The snapshot of the last successful run that every output reads. The
// default state (zeros, empty texts, no rows) is the program-start state.
struct ResultsSummary {
  int point_count = 0;
  double x_max = 0, y_axis_min = 0, y_axis_max = 0;
  double slope = 0, intercept = 0;
  double k_value = 0;
  // The readings' units of the run, none where a list had no selection.
  std::optional<TimeUnit> time_unit = TimeUnit::kSeconds;
  std::optional<LengthUnit> level_unit = LengthUnit::kInches;
  std::string slope_line, intercept_line;
  std::string time_header, y_header, fit_y_header, recovery_header, fit_criteria_header;
  std::string k_line;
  std::string h_line, lw_line, le_line, dw_line, dc_line, rw_line, rc_line, porosity_line, re_line;
  std::string le_rw_line, a_line, b_line, c_line, ln_re_rw_line;
  // Names where A, B and C came from when not the tables; empty otherwise.
  std::string coefficient_source_line;
  std::string slug_test_type_line, recovery_data_type_line, static_water_level_line;
  std::string details_text;
  ResultsTable results_table;
};

}  // namespace quenzo::model
