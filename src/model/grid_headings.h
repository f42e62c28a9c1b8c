#pragma once

#include <string>

#include "model/project_record.h"
#include "model/session.h"

namespace quenzo::model {

// The heading rows of the readings, check and weight grids and of the
// details grid as they are laid out, before any unit is chosen.
void SetUpGridHeadings(Session& session);

// The headings that name the water-level unit and the measurement method,
// after either list changed; nothing when either list has no selection.
void RelabelLevelHeadings(Session& session);
// The headings that name the time unit, after its list changed.
void RelabelTimeHeadings(Session& session);

// The caption of the pre-slug field: "D: Depth to Groundwater (ft)" for the
// methods D and H, "Not Applicable" for Y (whose box is then hidden);
// empty while a list has no selection.
std::string PreSlugCaption(const ProjectRecord& record);
bool PreSlugFieldShown(const ProjectRecord& record);

}  // namespace quenzo::model
