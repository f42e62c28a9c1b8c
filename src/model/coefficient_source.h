#pragma once

#include <optional>
#include <string_view>

namespace quenzo::model {

// Where the Bouwer-Rice coefficients A, B and C come from: the six-point
// tables of the program, or the fitted curves of Van Rooy (1988).
enum class CoefficientSource { kTables, kFitted };

// "tables" or "fitted", as the batch tool's option and the project file
// name them.
constexpr std::string_view CoefficientSourceName(CoefficientSource source) {
  return source == CoefficientSource::kFitted ? "fitted" : "tables";
}

constexpr std::optional<CoefficientSource> FindCoefficientSource(std::string_view name) {
  for (const CoefficientSource source : {CoefficientSource::kTables, CoefficientSource::kFitted}) {
    if (CoefficientSourceName(source) == name) return source;
  }
  return std::nullopt;
}

}  // namespace quenzo::model
