#pragma once

#include <string_view>

namespace quenzo::model {

// Whether the results summary, K and the plot belong to the project shown.
enum class ResultsState {
  kNone,     // no successful Compute K/Plot of this project yet
  kCurrent,  // computed from the readings and marks as they stand
  kStale,    // the readings or the marks changed since they were computed
};

inline constexpr std::string_view kNoResultsYet =
    "There are no results for this project yet. Press Compute K/Plot first.";
inline constexpr std::string_view kStaleResultsTip =
    "The marks or readings changed since K was computed. Press Compute K/Plot.";

}  // namespace quenzo::model
