#pragma once

#include "model/geometry_values.h"
#include "model/outcome.h"
#include "model/project_record.h"
#include "toolkit/desktop.h"

namespace quenzo::checks {

// Reads the well geometry of the record into `values`: H, Lw, Le, dw, dc in
// that order, stopping at the first that is missing, unreadable or not above
// 0; then the porosity (empty counts as 0 %); then the three relations, of
// which only the last failure is reported; then the lengths in centimetres
// and the effective casing radius. The record's texts are not changed. A
// failed check leaves the values stored before the failure. A run-time fault
// (a number too large to represent) shows the common fault message and
// reports it as flag 1, shown.
model::Outcome CheckWellGeometry(const model::ProjectRecord& record,
                                 model::GeometryValues& values, toolkit::Desktop& desktop);

}  // namespace quenzo::checks
