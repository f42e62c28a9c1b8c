#pragma once

#include <optional>
#include <string>

namespace quenzo::model {

// One slug test of a site as the site's table shows it: what identifies the
// test, K in the table's units and how far its run got. A run that stopped
// before K has no K and is not clean; it still has its row, so that a failed
// test is never left out of the table unseen.
struct SiteTest {
  std::string file;  // as given
  std::string site_name;
  std::string well;
  std::string test_date;
  std::string slug_test_type;  // "Falling head"; empty without a selection
  std::string measurement;     // "D: Depth to Groundwater"; empty without a selection
  std::optional<double> k;     // in the table's K units
  std::optional<double> k_cm_per_s;
  std::optional<int> n_used;
  std::optional<double> r_squared;
  // The 95 % fit interval of K in the table's units, when it was asked for.
  std::optional<double> k_low;
  std::optional<double> k_high;
  std::string coefficients;  // "tables" or "fitted"
  std::string band;          // "0.2-0.3"; empty without one
  std::optional<double> h0;  // the band's H0, in the readings' level unit
  bool clean = false;
  std::string message;  // the first message of the run
};

}  // namespace quenzo::model
