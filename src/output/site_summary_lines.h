#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/site_summary.h"

namespace quenzo::output {

// A K of the site's table as a result text ("0.816"), in the table's units.
std::string SiteKText(double k);

// The summary of a site's tests in words, K in `k_units` ("m/day"):
//   Clean tests: 3 of 4
//   Geometric mean of K: 0.816 m/day, from 0.500 to 1.20 m/day
//   Well MW-1: geometric mean of K 0.707 m/day over 2 tests
// the second line only when a test was clean, then one line per well with
// more than one clean test, then "Warning: " and each of the warnings below.
std::vector<std::string> SiteSummaryLines(const model::SiteSummary& summary,
                                          std::string_view k_units);

// One warning for each well whose clean tests differ by more than a factor
// of 2, naming it and its range of K.
std::vector<std::string> SiteSummaryWarnings(const model::SiteSummary& summary,
                                             std::string_view k_units);

}  // namespace quenzo::output
