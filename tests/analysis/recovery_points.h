#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "model/recovery_table.h"

namespace quenzo::analysis::testing {

// A checked reading as the change in head leaves it: times in seconds and Y in
// cm as given, Y text the Y in cm.
struct PointSpec {
  const char* time_text;
  const char* reading_text;
  double time_seconds = 0;
  double y_cm = 1;
};

inline model::RecoveryTable TableOf(std::initializer_list<PointSpec> specs) {
  model::RecoveryTable table;
  for (const PointSpec& spec : specs) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time_text = spec.time_text;
    point.reading_text = spec.reading_text;
    point.time_seconds = spec.time_seconds;
    point.y_cm = spec.y_cm;
    point.y_text = std::to_string(spec.y_cm);
    point.ln_y_cm = spec.y_cm > 0 ? std::log(spec.y_cm) : 0;
  }
  return table;
}

}  // namespace quenzo::analysis::testing
