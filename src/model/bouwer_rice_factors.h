#pragma once

#include <string>

#include "model/flag.h"

namespace quenzo::model {

struct BouwerRiceFactors {
  double le_rw = 0;
  std::string le_rw_text;
  double a = 0, b = 0, c = 0;
  std::string a_text, b_text, c_text;
  double ln_re_rw = 0;
  std::string ln_re_rw_text;
  Flag range_flag = kFine;  // a warning when Le/rw lies at or beyond an end of the tables
  std::string range_message;
};

}  // namespace quenzo::model
