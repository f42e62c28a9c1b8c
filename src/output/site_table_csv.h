#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/site_test.h"

namespace quenzo::output {

// The site's table as a CSV file that spreadsheet programs read as it is
// meant: UTF-8 with a byte-order mark (so that accents come out right),
// comma-separated, CR LF line ends, a header row and then one row per
// test in order. A field that holds a comma, a quote or a line end is
// quoted, its quotes doubled. Numbers have '.' whatever the locale and the
// shortest digits that read back to the same double; an absent number is
// an empty field. `k_units` ("m/day") is the unit of every K and bound.
std::string SiteTableCsv(std::span<const model::SiteTest> tests, std::string_view k_units);

}  // namespace quenzo::output
