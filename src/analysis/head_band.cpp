#include "analysis/head_band.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/session.h"

namespace quenzo::analysis {
namespace {

std::optional<double> EarliestPositiveY(const model::RecoveryTable& table) {
  const model::RecoveryPoint* earliest = nullptr;
  for (const model::RecoveryPoint& point : table.points) {
    if (point.y > 0 && (earliest == nullptr ||
                        model::TimeSeconds(table, point) < model::TimeSeconds(table, *earliest))) {
      earliest = &point;
    }
  }
  if (earliest == nullptr) return std::nullopt;
  return earliest->y;
}

// Written with '.' whatever the C library's locale, as every number text is.
std::string TwoDecimals(double value) {
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, written.ptr);
}

}  // namespace

BandSuggestion SuggestBandMarks(const model::RecoveryTable& table, const model::HeadBand& band,
                                std::optional<double> given_h0, model::WeightGrid& weight_grid) {
  BandSuggestion suggestion{.h0 = given_h0 ? given_h0 : EarliestPositiveY(table)};
  std::vector<bool> inside(table.points.size(), false);
  if (suggestion.h0 && *suggestion.h0 > 0) {
    for (std::size_t i = 0; i < table.points.size(); ++i) {
      const double normalized = table.points[i].y / *suggestion.h0;
      inside[i] = band.low <= normalized && normalized <= band.high;
      if (inside[i]) ++suggestion.in_band;
    }
  }
  if (suggestion.in_band < 2) {
    suggestion.warning = "Fewer than two readings lie in the normalized-head band " +
                         TwoDecimals(band.low) + " to " + TwoDecimals(band.high) +
                         "; the saved marks were kept.";
    return suggestion;
  }
  // All the marks in one block, so a view hears of them once.
  weight_grid.ChangeMarks(1, static_cast<int>(inside.size()), [&](int row, std::string_view) {
    return inside[static_cast<std::size_t>(row - 1)] ? kUseMark : kIgnoreMark;
  });
  suggestion.applied = true;
  return suggestion;
}

}  // namespace quenzo::analysis
