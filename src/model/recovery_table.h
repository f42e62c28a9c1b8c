#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/list_entries.h"
#include "model/recovery_points.h"
#include "model/units.h"
#include "toolkit/cell_texts.h"

namespace quenzo::model {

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
  RecoveryPoints points;
  // 1 for a point used in the last fit, else 0, one a point; all 0 after the
  // change in head, none before it.
  std::vector<std::uint8_t> weights;
  // The readings grid's texts as the check left them: the points' texts,
  // shared with the grid until either is changed, so never copied.
  std::shared_ptr<const toolkit::CellTexts> texts;
  // How many points, from the first, have their Y text: the change in head
  // gives each point its text as it reaches it, so after a fault the points
  // from there on have none.
  std::size_t y_text_count = 0;
  int positive_count = 0;
  int used_count = 0;
  PlotRanges plot_ranges;
};

// The trimmed time and water-level cells a point was read from; empty when
// the table keeps no texts.
std::string_view TimeText(const RecoveryTable& table, const RecoveryPoint& point);
std::string_view ReadingText(const RecoveryTable& table, const RecoveryPoint& point);
// The time of a point in seconds and its Y in centimetres, as the change in
// head checked them and the fit uses them.
double TimeSeconds(const RecoveryTable& table, const RecoveryPoint& point);
double YCentimetres(const RecoveryTable& table, const RecoveryPoint& point);
// ln(Y in cm) where Y in cm > 0, else 0: what the fit takes of a point.
double LnOfPositive(double y_cm);
// Point i's weight, 1 or 0.
double Weight(const RecoveryTable& table, std::size_t i);
// Y of point i rounded to single precision in the general number format, no
// blanks (0.25, 1.5, 12); empty for a point the change in head has not
// given its text.
std::string YText(const RecoveryTable& table, std::size_t i);

}  // namespace quenzo::model
