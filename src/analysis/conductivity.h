#pragma once

#include "model/analysis_result.h"
#include "model/bouwer_rice_factors.h"
#include "model/geometry_values.h"

namespace quenzo::analysis {

// K in cm/s by the Bouwer-Rice formula from the effective casing radius, Le,
// ln(Re/rw) and the fitted slope: ((rc × rc) × (−slope) × ln(Re/rw)) / (2 Le).
// The sign of the slope is not checked. Raises the overflow fault (or
// division by zero for an Le of 0) and then leaves K as it was.
void ComputeConductivity(model::AnalysisResult& analysis);

// K in cm/s for the given slope, with the geometry and factors of the
// analysis, or those given; raises as ComputeConductivity does.
double ConductivityForSlope(const model::AnalysisResult& analysis, double slope);
double ConductivityForSlope(const model::GeometryValues& geometry,
                            const model::BouwerRiceFactors& factors, double slope);

}  // namespace quenzo::analysis
