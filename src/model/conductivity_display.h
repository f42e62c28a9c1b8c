#pragma once

#include <optional>
#include <string>

#include "model/outcome.h"
#include "model/project_record.h"
#include "model/session.h"
#include "model/units.h"

namespace quenzo::model {

// K in cm/s converted into the K display units of the record:
// seconds per time unit × (1 / centimetres per length unit) × K.
double ConductivityInDisplayUnits(const ProjectRecord& record, double k_cm_per_s);
// The same in the units given.
double ConductivityInUnits(double k_cm_per_s, std::optional<LengthUnit> length_unit,
                           std::optional<TimeUnit> time_unit);

// ComputedKLabel = the kind-2 text of the K of the last run in the display
// units; empty while the project has no results, so that no other
// project's K is shown. A fault leaves the label as it was and comes back as
// flag 1 with its common fault message.
Outcome ShowComputedK(Session& session);

// The K display units as one text, "m/day". Raises a fault when a unit has
// no selection.
std::string KUnitsText(const ProjectRecord& record);
std::string KUnitsText(std::optional<LengthUnit> length_unit, std::optional<TimeUnit> time_unit);

// "Hydraulic Conductivity: 0.864 m/day" for the K given, in the units
// selected now. Raises a fault when a unit has no selection or K overflows.
std::string ConductivityText(const ProjectRecord& record, double k_cm_per_s);

}  // namespace quenzo::model
