#pragma once

#include <string>
#include <vector>

#include "model/project_record.h"
#include "model/results_summary.h"

namespace quenzo::output {

// What a line of the results report is, so that paper can place each kind
// of line on its own while the file writes them all alike.
enum class ReportLineKind {
  kTitle,
  kSeparator,
  kHeading,          // SITE, CLIENT, … LEAST SQUARES BEST FIT
  kItem,             // a line under a heading
  kConductivity,     // k_line, framed on paper
  kFit,              // SlopeLine and InterceptLine, indented further on paper
  kTestDescription,  // the three type lines, which open page 2 on paper
};

struct ReportLine {
  ReportLineKind kind = ReportLineKind::kItem;
  std::string text;
  friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// The separator line of the results file: four blanks.
inline constexpr std::string_view kReportSeparator = "    ";

// The lines under the heading SITE: the site's name, address, place line
// and registration line, each only when set.
std::vector<std::string> SiteLines(const model::ProjectRecord& record);

// The report from its title to the separator before the table, in order.
// The identification lines are composed now from the record (a line whose
// text would be empty is left out); the result lines are the summary's as
// built, empty ones included.
std::vector<ReportLine> ReportLines(const model::ProjectRecord& record,
                                    const model::ResultsSummary& summary);

}  // namespace quenzo::output
