/*
 * Goes once over the tests and adds each K that counts to a running total for the site and, when
 * the test names a well, to that well's own. The geometric means and ranges are then read from
 * these totals. Without a K that counts, the site's mean and range stay unset.
 */
#include "model/site_summary.h"

#include <algorithm>
#include <cmath>

namespace quenzo::model {
namespace {

struct Logarithms {
  int count = 0;
  double sum = 0;
  double min = 0;
  double max = 0;

  // The first K sets both limits, so the zeros they start from never enter the range. K must be
  // above 0, as Counts ensures, or its logarithm would spoil the sum.
  void Add(double k) {
    min = count == 0 ? k : std::min(min, k);
    max = count == 0 ? k : std::max(max, k);
    sum += std::log(k);
    ++count;
  }
  // K of 1 and 100 sum to ln 100; half of that is ln 10, so the mean is 10. The count must not be
  // 0 here.
  double GeometricMean() const { return std::exp(sum / count); }
};

bool Counts(const SiteTest& test) {
  return test.clean && test.k && std::isfinite(*test.k) && *test.k > 0;
}

}  // namespace

SiteSummary SummarizeSite(std::span<const SiteTest> tests) {
  SiteSummary summary{.tests = static_cast<int>(tests.size())};
  Logarithms site;
  std::vector<std::pair<std::string, Logarithms>> wells;
  for (const SiteTest& test : tests) {
    if (!Counts(test)) continue;
    site.Add(*test.k);
    if (test.well.empty()) continue;
    auto well = std::find_if(wells.begin(), wells.end(),
                             [&](const auto& entry) { return entry.first == test.well; });
    if (well == wells.end()) well = wells.insert(wells.end(), {test.well, Logarithms{}});
    well->second.Add(*test.k);
  }
  summary.count = site.count;
  if (site.count > 0) {
    summary.geometric_mean = site.GeometricMean();
    summary.min = site.min;
    summary.max = site.max;
  }
  for (const auto& [name, well] : wells) {
    if (well.count < 2) continue;
    // Spread needs more than the factor: K of 1 and 2 leave it false, 1 and 2.5 set it.
    summary.wells.push_back({.well = name,
                             .count = well.count,
                             .geometric_mean = well.GeometricMean(),
                             .min = well.min,
                             .max = well.max,
                             .spread = well.max > kWellSpreadFactor * well.min});
  }
  return summary;
}

}  // namespace quenzo::model
