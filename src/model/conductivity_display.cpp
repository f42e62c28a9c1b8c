#include "model/conductivity_display.h"

#include "model/common_fault.h"
#include "model/number_text.h"
#include "model/units.h"

namespace quenzo::model {

double ConductivityInDisplayUnits(const ProjectRecord& record, double k_cm_per_s) {
  const double length_factor =
      FromCentimetres(1.0, LengthUnitAt(record.Choice(ChoiceKey::KLENGTHUNITS)));
  const double time_factor = SecondsPerUnit(TimeUnitAt(record.Choice(ChoiceKey::KTIMEUNITS)));
  return time_factor * length_factor * k_cm_per_s;
}

Outcome ShowComputedK(Session& session, toolkit::Desktop& desktop) {
  try {
    session.computed_k_label =
        ResultText(ConductivityInDisplayUnits(session.record, session.analysis.k_cm_per_s));
  } catch (const Fault& fault) {
    return ReportFault(desktop, fault);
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
  std::string text(LengthUnitName(LengthUnitAt(record.Choice(ChoiceKey::KLENGTHUNITS))));
  text += "/";
  text += TimeUnitName(TimeUnitAt(record.Choice(ChoiceKey::KTIMEUNITS)));
  return text;
}

}  // namespace quenzo::model
