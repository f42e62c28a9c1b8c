#include "checks/plot_ranges.h"

namespace quenzo::checks {
namespace {

constexpr double kDecadeStart = 1e6;
constexpr double kSmallestDecade = 1e-6;
constexpr double kLargestDecade = 1e6;

}  // namespace

void ComputePlotRanges(model::RecoveryTable& table) {
  model::PlotRanges& ranges = table.plot_ranges;
  ranges.x_max = 0;
  ranges.y_min_data = 1e9;
  ranges.y_max_data = 0;
  int positive = 0;
  for (const model::RecoveryPoint& point : table.points) {
    if (point.y <= 0) continue;
    ++positive;
    if (point.time > ranges.x_max) ranges.x_max = point.time;
    if (point.y > ranges.y_max_data) ranges.y_max_data = point.y;
    if (point.y < ranges.y_min_data) ranges.y_min_data = point.y;
  }

  if (positive == 1) {
    ranges.x_max *= 2;
    if (ranges.x_max < 0.01) ranges.x_max = 0.01;
    ranges.y_min_data /= 2;
    ranges.y_max_data *= 2;
  }
  if (positive == 0) {
    ranges.x_max = 10;
    ranges.y_min_data = 1;
    ranges.y_max_data = 10;
    ranges.y_axis_min = 1;
    ranges.y_axis_max = 10;
    return;
  }

  // The decade is divided and multiplied step by step, not formed as an exact
  // power: the plots' axes depend on the rounding of that sequence.
  double decade = kDecadeStart;
  do {
    decade /= 10;
  } while (!(decade <= ranges.y_min_data || decade <= kSmallestDecade));
  ranges.y_axis_min = decade;
  do {
    decade *= 10;
  } while (!(decade >= ranges.y_max_data || decade >= kLargestDecade));
  ranges.y_axis_max = decade;
}

}  // namespace quenzo::checks
