#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "model/recovery_table.h"

namespace quenzo::analysis::testing {

// A checked reading as the change in head leaves it: times in seconds and Y in
// cm as given, Y text the Y in cm.
struct PointValues {
  const char* time_text;
  const char* reading_text;
  double time_seconds = 0;
  double y_cm = 1;
};

inline model::RecoveryTable TableOf(std::initializer_list<PointValues> points) {
  model::RecoveryTable table;
  for (const PointValues& values : points) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time_text = values.time_text;
    point.reading_text = values.reading_text;
    point.time_seconds = values.time_seconds;
    point.y_cm = values.y_cm;
    point.y_text = std::to_string(values.y_cm);
    point.ln_y_cm = values.y_cm > 0 ? std::log(values.y_cm) : 0;
  }
  return table;
}

}  // namespace quenzo::analysis::testing
