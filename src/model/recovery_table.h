#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/list_entries.h"
#include "model/units.h"

namespace quenzo::model {

struct RecoveryPoint {
  std::string time_text;  // the trimmed time cell
  double time = 0;        // in the time unit
  double time_seconds = 0;
  std::string reading_text;  // the trimmed water-level cell
  double reading = 0;        // in the level unit
  double weight = 0;         // 1 when used in the fit
  std::string y_text;        // Y in single precision, general number format
  double y = 0;              // change in head, level unit
  double y_cm = 0;
  double ln_y_cm = 0;  // ln(Y in cm) when Y in cm > 0, else 0
};

// The axis ranges of the plot, in the entered units.
struct PlotRanges {
  double x_max = 0;
  double y_min_data = 0;
  double y_max_data = 0;
  double y_axis_min = 0;
  double y_axis_max = 0;
};

// The readings as the recovery-data check kept them, with their change in
// head. N is points.size().
struct RecoveryTable {
  // The entries and units of the lists, none where a list has no selection.
  std::optional<MeasurementMethod> method = MeasurementMethod::kDepth;
  std::optional<SlugTestType> test_type = SlugTestType::kRisingHead;
  std::optional<TimeUnit> time_unit = TimeUnit::kSeconds;
  std::optional<LengthUnit> level_unit = LengthUnit::kFeet;
  std::string preslug_text;
  double preslug_value = 0;
  std::vector<RecoveryPoint> points;
  int positive_count = 0;
  int used_count = 0;
  PlotRanges plot_ranges;
};

}  // namespace quenzo::model
