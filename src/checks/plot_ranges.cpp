#include "checks/plot_ranges.h"

namespace quenzo::checks {
namespace {

constexpr double kDecadeStart = 1e6;
constexpr double kSmallestDecade = 1e-6;
constexpr double kLargestDecade = 1e6;

}  // namespace

void ComputePlotRanges(model::RecoveryTable& table) {
  model::PlotRanges& ranges = table.plot_ranges;
  ranges.XMax = 0;
  ranges.YMinData = 1e9;
  ranges.YMaxData = 0;
  int positive = 0;
  for (const model::RecoveryPoint& point : table.points) {
    if (point.y <= 0) continue;
    ++positive;
    if (point.time > ranges.XMax) ranges.XMax = point.time;
    if (point.y > ranges.YMaxData) ranges.YMaxData = point.y;
    if (point.y < ranges.YMinData) ranges.YMinData = point.y;
  }

  if (positive == 1) {
    ranges.XMax *= 2;
    if (ranges.XMax < 0.01) ranges.XMax = 0.01;
    ranges.YMinData /= 2;
    ranges.YMaxData *= 2;
  }
  if (positive == 0) {
    ranges.XMax = 10;
    ranges.YMinData = 1;
    ranges.YMaxData = 10;
    ranges.YAxisMin = 1;
    ranges.YAxisMax = 10;
    return;
  }

  // The decade is divided and multiplied step by step, not formed as an exact
  // power: the plots' axes depend on the rounding of that sequence.
  double decade = kDecadeStart;
  do {
    decade /= 10;
  } while (!(decade <= ranges.YMinData || decade <= kSmallestDecade));
  ranges.YAxisMin = decade;
  do {
    decade *= 10;
  } while (!(decade >= ranges.YMaxData || decade >= kLargestDecade));
  ranges.YAxisMax = decade;
}

}  // namespace quenzo::checks
