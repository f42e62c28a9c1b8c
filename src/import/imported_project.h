#pragma once

#include "files/loaded_data_points.h"
#include "model/session.h"

namespace quenzo::import {

// Makes the project opened from a template the project of imported
// readings: they replace the template's readings in the grid, in one block;
// the template's Use/Ignore marks go with the readings they marked; and the
// project has no file yet, so that Save asks for a name instead of writing
// over the template. Geometry, units, settings, identification and titles
// stay the template's.
void TakeImportedReadings(model::Session& session, files::LoadedDataPoints&& readings);

}  // namespace quenzo::import
