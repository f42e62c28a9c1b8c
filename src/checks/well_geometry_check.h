#pragma once

#include "model/geometry_values.h"
#include "model/outcome.h"
#include "model/project_record.h"

namespace quenzo::checks {

// Reads the well geometry of the record into `values`: H, Lw, Le, dw, dc in
// that order, stopping at the first that is missing, unreadable or not above
// 0; then the porosity (empty counts as 0 %); then the three relations, of
// which only the last failure is reported; then the lengths in centimetres
// and the effective casing radius. The record's texts are not changed. A
// failed check leaves the values stored before the failure. A run-time fault
// (a number too large to represent) comes back as flag 1 with its common
// fault message.
model::Outcome CheckWellGeometry(const model::ProjectRecord& record,
                                 model::GeometryValues& values);

}  // namespace quenzo::checks
