#pragma once

#include <string>
#include <vector>

#include "app/batch_options.h"
#include "app/batch_run.h"
#include "model/site_summary.h"
#include "model/site_test.h"

namespace quenzo::app {

// The units of every K in the site's table: --k-units, else m/day.
KUnits SiteKUnits(const BatchOptions& options);

// The row of the site's table for one run, whatever became of it.
model::SiteTest SiteTestOf(const BatchRun& run, const BatchOptions& options);

// The summary after the lines of the files on standard output.
std::vector<std::string> SiteSummaryTextLines(const model::SiteSummary& summary,
                                              const BatchOptions& options);

// The summary as the final JSON object, "summary": true first.
std::string SiteSummaryJsonLine(const model::SiteSummary& summary, const BatchOptions& options);

}  // namespace quenzo::app
