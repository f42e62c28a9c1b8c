#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/fit_statistics.h"
#include "app/batch_options.h"
#include "app/batch_run.h"

namespace quenzo::app {

// How well the line fits the points the run used; only for a K computed
// from a falling line, the one K the statistics describe. The interval and
// its text need three used points and bounds that are numbers.
struct RunStatistics {
  analysis::FitStatistics fit;
  std::optional<analysis::ConductivityInterval> interval;
  std::optional<std::string> interval_text;  // "0.700 to 0.931 m/day"
};
std::optional<RunStatistics> StatisticsOf(const BatchRun& run);

// The text lines of one run, each "FILE: " and then: the K line of a clean
// run; the message that stopped a run; or the K line and then, on a second
// line, the first message of a run that computed K but was not clean. With
// --stats the K line ends with how well the line fits, for a K from a
// falling line; with --sensitivity the K line is followed by the spread of
// K over the other choices.
std::vector<std::string> BatchTextLines(const BatchRun& run, const BatchOptions& options);

// What an import found, for standard error in text mode: the readings
// taken and the columns they came from, then the count of refused rows and
// the first of them with their lines and why. None without an import.
std::vector<std::string> BatchImportLines(const BatchRun& run);

// The JSON object of one run, on one line, with the first message and the
// text of every box shown, in order. Values a run did not reach are
// null: the analysis values need the panel prepared, K and the fit a
// computed K. With --stats it also carries the fit's statistics, and with
// --import what the import found ("import").
std::string BatchJsonLine(const BatchRun& run, const BatchOptions& options);

}  // namespace quenzo::app
