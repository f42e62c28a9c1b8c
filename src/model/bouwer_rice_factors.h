#pragma once

#include <optional>
#include <string>

#include "model/coefficient_source.h"
#include "model/flag.h"

namespace quenzo::model {

struct BouwerRiceFactors {
  CoefficientSource source = CoefficientSource::kTables;  // where A, B and C came from
  double le_rw = 0;
  std::string le_rw_text;
  double a = 0, b = 0, c = 0;
  std::string a_text, b_text, c_text;
  // ln((H - Lw)/rw) as computed, before any limit; none for a fully
  // penetrating well.
  std::optional<double> ln_aquifer;
  double ln_re_rw = 0;
  std::string ln_re_rw_text;
  // A warning when Le/rw lies at or beyond an end of the tables' range,
  // whichever the source.
  Flag range_flag = kFine;
  std::string range_message;
};

}  // namespace quenzo::model
