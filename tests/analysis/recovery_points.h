#pragma once

#include <initializer_list>
#include <string>

#include "model/recovery_table.h"
#include "support/point_texts.h"

namespace quenzo::analysis::testing {

// A checked reading as the change in head leaves it, in a table whose units
// are seconds and centimetres: its time in seconds and Y in cm as given, so
// its Y text is that of the Y in cm.
struct PointValues {
  const char* time_text;
  const char* reading_text;
  double time_seconds = 0;
  double y_cm = 1;
};

inline model::RecoveryTable TableOf(std::initializer_list<PointValues> points) {
  model::RecoveryTable table;
  table.time_unit = model::TimeUnit::kSeconds;
  table.level_unit = model::LengthUnit::kCentimetres;
  for (const PointValues& values : points) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = values.time_seconds;
    point.y = values.y_cm;
    quenzo::testing::SetPointTexts(table, table.points.size() - 1, values.time_text,
                                   values.reading_text);
  }
  table.y_text_count = table.points.size();
  table.weights.assign(table.points.size(), 0);
  return table;
}

}  // namespace quenzo::analysis::testing
