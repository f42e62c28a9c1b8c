/*
 * Converts K from cm/s to the units chosen for display and composes the texts that show it. The
 * overloads that take a record look up its two unit choices and hand them to those that take
 * units. The K of the analysis stays in cm/s throughout, so a change of unit converts it afresh
 * and adds no rounding from an earlier display.
 */
#include "model/conductivity_display.h"

#include "model/common_fault.h"
#include "model/number_text.h"
#include "model/units.h"

namespace quenzo::model {

double ConductivityInDisplayUnits(const ProjectRecord& record, double k_cm_per_s) {
  return ConductivityInUnits(k_cm_per_s, LengthUnitAt(record.Choice(ChoiceKey::KLENGTHUNITS)),
                             TimeUnitAt(record.Choice(ChoiceKey::KTIMEUNITS)));
}

double ConductivityInUnits(double k_cm_per_s, std::optional<LengthUnit> length_unit,
                           std::optional<TimeUnit> time_unit) {
  const double length_factor = FromCentimetres(1.0, length_unit);
  const double time_factor = SecondsPerUnit(time_unit);
  // For m/day, 0.001 cm/s becomes 86400 × 0.01 × 0.001 = 0.864.
  return time_factor * length_factor * k_cm_per_s;
}

Outcome ShowComputedK(Session& session) {
  if (session.Results() == ResultsState::kNone) {
    session.computed_k_label.clear();
    return {};
  }
  try {
    // The right-hand side is complete before the assignment starts, so a throw on the way cannot
    // leave a half-written label.
    session.computed_k_label =
        ResultText(ConductivityInDisplayUnits(session.record, session.analysis.k_cm_per_s));
  } catch (const Fault& fault) {
    return FaultOutcome(fault);
  }
  return {};
}

std::string ConductivityText(const ProjectRecord& record, double k_cm_per_s) {
  std::string text = "Hydraulic Conductivity: ";
  text += ResultText(ConductivityInDisplayUnits(record, k_cm_per_s));
  text += " ";
  text += KUnitsText(record);
  return text;
}

std::string KUnitsText(const ProjectRecord& record) {
  return KUnitsText(LengthUnitAt(record.Choice(ChoiceKey::KLENGTHUNITS)),
                    TimeUnitAt(record.Choice(ChoiceKey::KTIMEUNITS)));
}

std::string KUnitsText(std::optional<LengthUnit> length_unit, std::optional<TimeUnit> time_unit) {
  std::string text(LengthUnitName(length_unit));
  text += "/";
  text += TimeUnitName(time_unit);
  return text;
}

}  // namespace quenzo::model
