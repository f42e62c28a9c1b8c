#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/site_test.h"

namespace quenzo::model {

// The K of the clean tests of one well, in the table's units.
struct WellSummary {
  std::string well;
  int count = 0;
  double geometric_mean = 0;
  double min = 0;
  double max = 0;
  // The well's tests differ by more than this factor: a reason to look
  // again at both.
  bool spread = false;
};

// What a site's clean tests say together: their count, the geometric mean
// of K (K spans orders of magnitude, so its mean is taken over logarithms)
// and its range; and, for each well with more than one clean test, in the
// order the wells first appear, the same over that well's tests.
struct SiteSummary {
  int tests = 0;  // every row, clean or not
  int count = 0;  // the clean ones
  std::optional<double> geometric_mean;
  std::optional<double> min;
  std::optional<double> max;
  std::vector<WellSummary> wells;
};

// Two tests of one well whose K differ by more than this factor.
inline constexpr double kWellSpreadFactor = 2;

// Over the clean rows with a K above 0. Tests without a well label are of
// no well that can be named, and so of none of the per-well means.
SiteSummary SummarizeSite(std::span<const SiteTest> tests);

}  // namespace quenzo::model
