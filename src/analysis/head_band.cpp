/*
 * Chooses the readings for the fit by their normalized head Y/H0. SuggestBandMarks settles H0, has
 * ReadingsInBand test each reading, counts the hits and then either rewrites the marks of the grid
 * or returns a warning; the recovery table is only read. ExpectedH0 stands apart from that path
 * and works out an H0 from the slug volume and the casing radius.
 */
#include "analysis/head_band.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "analysis/fit_mark.h"
#include "model/fault.h"
#include "model/numeric_text.h"

namespace quenzo::analysis {
namespace {

constexpr double kCubicCentimetresPerLitre = 1000;

}  // namespace

// Written with '.' whatever the C library's locale, as every number text is.
std::string BandBoundText(double bound) {
  char text[32];
  // to_chars writes no terminating zero, so the returned end pointer gives the length: 0.2 becomes
  // the four characters 0.20.
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, bound, std::chars_format::fixed, 2);
  return std::string(text, written.ptr);
}

std::optional<double> DefaultH0(const model::RecoveryTable& table) {
  std::optional<double> largest;
  for (const model::RecoveryPoint& point : table.points) {
    if (point.y > 0 && (!largest || point.y > *largest)) largest = point.y;
  }
  return largest;
}

std::vector<std::uint8_t> ReadingsInBand(const model::RecoveryTable& table,
                                         const model::HeadBand& band, std::optional<double> h0) {
  std::vector<std::uint8_t> inside(table.points.size(), 0);
  // Written as a negated > so that a NaN is turned away with 0 and negative values before the
  // division.
  if (!h0 || !(*h0 > 0)) return inside;
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const model::RecoveryPoint& point = table.points[i];
    // Y and H0 are both in the level unit, so the ratio needs no conversion: with H0 = 2, a band
    // of 0.20 to 0.30 takes Y from 0.4 to 0.6.
    const double normalized = point.y / *h0;
    // The test on Y matters for a band whose low bound is 0 or less, which would otherwise let in
    // readings that SelectFitPoints forces to Ignore.
    inside[i] = model::YCentimetres(table, point) > 0 && band.low <= normalized &&
                normalized <= band.high;
  }
  return inside;
}

BandSuggestion SuggestBandMarks(const model::RecoveryTable& table, const model::HeadBand& band,
                                std::optional<double> given_h0, model::WeightGrid& weight_grid) {
  // A given H0 is used even when it is not above 0; no reading is then in the band and the warning
  // follows.
  BandSuggestion suggestion{.h0 = given_h0 ? given_h0 : DefaultH0(table)};
  const std::vector<std::uint8_t> inside = ReadingsInBand(table, band, suggestion.h0);
  for (const std::uint8_t in : inside) suggestion.in_band += in;
  // SelectFitPoints refuses fewer than two used points, so the grid is left alone rather than
  // given marks that could not be fitted.
  if (suggestion.in_band < 2) {
    suggestion.warning = "Fewer than two readings lie in the normalized-head band " +
                         BandBoundText(band.low) + " to " + BandBoundText(band.high) +
                         "; the saved marks were kept.";
    return suggestion;
  }
  // All the marks in one block, so a view hears of them once.
  weight_grid.ChangeMarks(1, static_cast<int>(inside.size()), [&](int row, std::string_view) {
    return inside[static_cast<std::size_t>(row - 1)] != 0 ? kUseMark : kIgnoreMark;
  });
  suggestion.applied = true;
  return suggestion;
}

std::optional<double> ExpectedH0(std::string_view slug_volume_text,
                                 const model::GeometryValues& geometry,
                                 std::optional<model::LengthUnit> level_unit) {
  std::optional<double> litres;
  try {
    litres = model::ParseNumber(slug_volume_text);
  } catch (const model::Fault&) {
    return std::nullopt;  // a volume too large for a double
  }
  if (!litres || !(*litres > 0)) return std::nullopt;
  // The volume is taken in cubic centimetres, so the radius must be in cm for the height to come
  // out in cm: 1 litre with rc = 5 cm gives 1000 / 78.54, about 12.7 cm.
  const double rc_cm = model::ToCentimetres(geometry.rc, geometry.radial_unit);
  const double h0_cm =
      *litres * kCubicCentimetresPerLitre / (std::numbers::pi * rc_cm * rc_cm);
  const double h0 = model::FromCentimetres(h0_cm, level_unit);
  // An rc of 0 makes the quotient infinite rather than raising a fault, and it is turned into no
  // value here.
  if (!std::isfinite(h0) || !(h0 > 0)) return std::nullopt;
  return h0;
}

}  // namespace quenzo::analysis
