#pragma once

#include "model/bouwer_rice_factors.h"
#include "model/analysis_choices.h"
#include "model/geometry_values.h"
#include "model/outcome.h"

namespace quenzo::analysis {

// Fills the factors from the checked geometry in cm, with the coefficient
// source and the ln limit of the choices: A, B, C with the range flag and
// message, Le/rw, ln((H - Lw)/rw) as computed, ln(Re/rw) and their texts.
// Returns the lookup's flag and message (0, or 2 with the range message). A fault anywhere on the
// way (rw of 0, Lw equal to rw, the logarithm of a non-positive number) comes
// back as flag 1 with its common fault message: factors left at
// 0 would otherwise let a K of 0 pass as a result. A ln(Re/rw) that is not
// above 0 returns flag 1 with a message that says so, for the caller to show.
// What was not reached stays as it was (0 after ClearAnalysis).
model::Outcome ComputeGeometryFactors(const model::GeometryValues& geometry,
                                      model::BouwerRiceFactors& factors,
                                      const model::AnalysisChoices& choices = {});

}  // namespace quenzo::analysis
