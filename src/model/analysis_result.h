#pragma once

#include "model/bouwer_rice_factors.h"
#include "model/fit_result.h"
#include "model/geometry_values.h"
#include "model/recovery_table.h"

namespace quenzo::model {

// What the analysis derives from the record and keeps between runs; never
// saved.
struct AnalysisResult {
  GeometryValues geometry;
  BouwerRiceFactors factors;
  RecoveryTable recovery;
  FitResult fit;
  double k_cm_per_s = 0;
};

}  // namespace quenzo::model
