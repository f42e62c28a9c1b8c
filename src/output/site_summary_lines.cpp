/*
 * Puts an already computed site summary into words: the counts, the overall mean when there is
 * one, a line for each well listed, then the warnings. No statistics are worked out here, so the
 * lines are only as consistent as the summary passed in. SiteSummaryLines takes its warnings from
 * SiteSummaryWarnings, which keeps the two outputs alike.
 */
#include "output/site_summary_lines.h"

#include "model/fault.h"
#include "model/number_text.h"

namespace quenzo::output {
namespace {

std::string Range(double min, double max, std::string_view k_units) {
  // The copy is needed because the + of std::string does not join a string_view before C++26.
  const std::string units(k_units);
  return SiteKText(min) + " to " + SiteKText(max) + " " + units;
}

std::string Tests(int count) { return std::to_string(count) + (count == 1 ? " test" : " tests"); }

}  // namespace

std::string SiteKText(double k) {
  try {
    return model::ResultText(k);
  } catch (const model::Fault&) {
    // Beyond the range of a result text in these units: the digits as they are.
    return model::RoundTripText(k);
  }
}

std::vector<std::string> SiteSummaryLines(const model::SiteSummary& summary,
                                          std::string_view k_units) {
  const std::string units(k_units);
  std::vector<std::string> lines = {"Clean tests: " + std::to_string(summary.count) + " of " +
                                    std::to_string(summary.tests)};
  // Only geometric_mean is tested, yet min and max are dereferenced too: whoever fills the summary
  // must set all three together.
  if (summary.geometric_mean) {
    lines.push_back("Geometric mean of K: " + SiteKText(*summary.geometric_mean) + " " + units +
                    ", from " + Range(*summary.min, *summary.max, k_units));
  }
  for (const model::WellSummary& well : summary.wells) {
    lines.push_back("Well " + well.well + ": geometric mean of K " +
                    SiteKText(well.geometric_mean) + " " + units + " over " + Tests(well.count));
  }
  for (const std::string& warning : SiteSummaryWarnings(summary, k_units)) {
    lines.push_back("Warning: " + warning);
  }
  return lines;
}

std::vector<std::string> SiteSummaryWarnings(const model::SiteSummary& summary,
                                             std::string_view k_units) {
  std::vector<std::string> warnings;
  for (const model::WellSummary& well : summary.wells) {
    // The spread flag is decided where the summary is built. The factor of 2 below is only wording
    // and has to change along with that test.
    if (!well.spread) continue;
    warnings.push_back("Well " + well.well + ": the K of its tests differ by more than a factor of 2 (" +
                       Range(well.min, well.max, k_units) + "); look again at both tests.");
  }
  return warnings;
}

}  // namespace quenzo::output
