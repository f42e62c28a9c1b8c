#include "analysis/head_band.h"

#include <cstdio>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/session.h"

namespace quenzo::analysis {
namespace {

std::optional<double> EarliestPositiveY(const model::RecoveryTable& table) {
  const model::RecoveryPoint* earliest = nullptr;
  for (const model::RecoveryPoint& point : table.points) {
    if (point.y > 0 && (earliest == nullptr || point.time_seconds < earliest->time_seconds)) {
      earliest = &point;
    }
  }
  if (earliest == nullptr) return std::nullopt;
  return earliest->y;
}

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

BandSuggestion SuggestBandMarks(const model::RecoveryTable& table, const HeadBand& band,
                                std::optional<double> given_h0, toolkit::TextGrid& weight_grid) {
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
  for (std::size_t i = 0; i < inside.size(); ++i) {
    weight_grid.SetCell(static_cast<int>(i) + 1, model::kWeightMarkColumn,
                        std::string(inside[i] ? kUseMark : kIgnoreMark));
  }
  suggestion.applied = true;
  return suggestion;
}

}  // namespace quenzo::analysis
