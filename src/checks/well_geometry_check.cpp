/*
 * Checks the well geometry texts of the record and fills GeometryValues with the trimmed texts,
 * numbers, radii and centimetre values. The five lengths and then the porosity are read in turn,
 * and the first bad one ends the check with the earlier ones already stored. The relations between
 * the lengths come after that and do not end it, so the derived values are worked out even when a
 * relation fails.
 */
#include "checks/well_geometry_check.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/checked_math.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/numeric_text.h"
#include "model/plain_text.h"
#include "model/units.h"

namespace quenzo::checks {
namespace {

using model::GeometryValues;
using model::TextKey;

// One of the five lengths, with the name its messages use and where its text,
// number and (for the diameters) radius go.
struct LengthField {
  TextKey key;
  std::string_view name;
  // Pointers to members let one loop store every length in its own place. The radius is null for
  // the lengths that are not diameters.
  std::string GeometryValues::*text;
  double GeometryValues::*number;
  double GeometryValues::*radius;
};

// The order here is the order of checking, so it decides which message appears when several fields
// are bad.
constexpr std::array<LengthField, 5> kLengthFields{{
    {TextKey::H, "H", &GeometryValues::h_text, &GeometryValues::h, nullptr},
    {TextKey::LW, "Lw", &GeometryValues::lw_text, &GeometryValues::lw, nullptr},
    {TextKey::LE, "Le", &GeometryValues::le_text, &GeometryValues::le, nullptr},
    {TextKey::DW, "dw, well borehole diameter,", &GeometryValues::dw_text, &GeometryValues::dw,
     &GeometryValues::rw},
    {TextKey::DC, "dc, well casing diameter,", &GeometryValues::dc_text, &GeometryValues::dc,
     &GeometryValues::rc},
}};

constexpr std::string_view kPorosityNotNumeric =
    "Well Geometry: dpor, drained filter pack porosity, cannot be evaluated as a number. Please "
    "re-enter.";
constexpr std::string_view kPorosityOutOfRange =
    "Well Geometry: dpor, drained filter pack porosity, must be from 0 to 100 %.";
constexpr std::string_view kLwAboveH = "Well Geometry: Lw must <= H.";
constexpr std::string_view kLeAboveLw = "Well Geometry: Le must <= Lw.";
constexpr std::string_view kDcAboveDw =
    "Well Geometry: dc must be <= dw, well casing diameter must be <= well borehole diameter.";

model::Outcome Failure(std::string_view message) { return {model::kError, std::string(message)}; }

// The diameter names end in a comma so that the joined sentence reads well, as in "Well Geometry:
// dc, well casing diameter, must be > 0."
model::Outcome LengthFailure(const LengthField& field, std::string_view complaint) {
  std::string message = "Well Geometry: ";
  message += field.name;
  message += complaint;
  return {model::kError, std::move(message)};
}

// The relations compare what the user would see as equal: 10 and 10.0000001
// are one value in single precision.
bool AboveInSinglePrecision(double a, double b) { return model::ToSingle(a) > model::ToSingle(b); }

model::Outcome CheckInOrder(const model::ProjectRecord& record, GeometryValues& values) {
  for (const LengthField& field : kLengthFields) {
    const std::string text = model::Trimmed(record.Text(field.key));
    if (text.empty()) return LengthFailure(field, " must have a value.");
    const std::optional<double> number = model::ParseNumber(text);
    if (!number) return LengthFailure(field, " cannot be evaluated as a number. Please re-enter.");
    // Written as a negation so that a NaN, for which every comparison is false, would be refused
    // as well.
    if (!(*number > 0)) return LengthFailure(field, " must be > 0.");
    values.*field.text = text;
    values.*field.number = *number;
    if (field.radius != nullptr) values.*field.radius = *number / 2;
  }

  const std::string_view porosity_field = model::TrimBlanks(record.Text(TextKey::DP));
  // A blank porosity counts as 0 %, and "0" is also the text that is stored.
  const std::string porosity_text(porosity_field.empty() ? std::string_view("0") : porosity_field);
  const std::optional<double> porosity = model::ParseNumber(porosity_text);
  if (!porosity) return Failure(kPorosityNotNumeric);
  if (*porosity < 0 || *porosity > 100) return Failure(kPorosityOutOfRange);
  values.dpor_text = porosity_text;
  // The percentage becomes a fraction here: 30 is stored as 0.3.
  values.n = *porosity / 100;

  model::Outcome outcome;
  // Each failed relation overwrites the one before, so the last one wins: with both Lw above H and
  // dc above dw, the message is the one about the diameters.
  if (AboveInSinglePrecision(values.lw, values.h)) outcome = Failure(kLwAboveH);
  if (AboveInSinglePrecision(values.le, values.lw)) outcome = Failure(kLeAboveLw);
  if (AboveInSinglePrecision(values.dc, values.dw)) outcome = Failure(kDcAboveDw);

  values.vertical_unit = model::LengthUnitAt(record.Choice(model::ChoiceKey::VERMEASUNITS));
  values.radial_unit = model::LengthUnitAt(record.Choice(model::ChoiceKey::RADMEASUNITS));
  values.h_cm = model::ToCentimetres(values.h, values.vertical_unit);
  values.lw_cm = model::ToCentimetres(values.lw, values.vertical_unit);
  values.le_cm = model::ToCentimetres(values.le, values.vertical_unit);
  values.rw_cm = model::ToCentimetres(values.rw, values.radial_unit);

  // The drained filter pack adds its pore space around the casing to the
  // casing's cross-section; the order of evaluation is fixed so that results
  // agree to the last digit.
  const double rw_squared = values.rw * values.rw;
  const double rc_squared = values.rc * values.rc;
  // With rw 4, rc 2 and n 0.3 this is the root of 12 * 0.3 + 4 = 7.6, about 2.76. A porosity of 0
  // gives rc itself and 100 % gives rw. As n lies from 0 to 1, the sum stays between the two
  // squares and does not go negative, even when dc is above dw.
  values.rc_effective = model::Sqrt((rw_squared - rc_squared) * values.n + rc_squared);
  values.rc_effective_cm = model::ToCentimetres(values.rc_effective, values.radial_unit);
  return outcome;
}

}  // namespace

// The values are written as the fields pass, so after an error they may mix new entries with what
// was there before; the flag tells whether to use them.
model::Outcome CheckWellGeometry(const model::ProjectRecord& record,
                                 model::GeometryValues& values) {
  try {
    return CheckInOrder(record, values);
  } catch (const model::Fault& fault) {
    // Flag 1 keeps the analysis from going on with half-read values.
    return model::FaultOutcome(fault);
  }
}

}  // namespace quenzo::checks
