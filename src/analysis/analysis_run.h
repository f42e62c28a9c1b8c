#pragma once

#include <optional>

#include "model/analysis_result.h"
#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::analysis {

// Empties the geometry values, the factors and the readings of the recovery
// table; the unit indices stay.
void ClearAnalysis(model::AnalysisResult& analysis);

// What the preparation of the Compute Hydraulic Conductivity panel found.
// Flag 1 means the panel must not be shown: a fault's box is due at once;
// otherwise the panel of the faulty data, when there is one, is to be
// selected instead and the message shown after it. Flag 2: some Y <= 0, the
// panel is ready and the warning is not shown.
struct Preparation {
  model::Outcome outcome;
  std::optional<model::Panel> faulty_panel;
};

// Checks, factors, change in head, the point-selection grid with the saved
// marks; stops at the first check that fails.
Preparation PrepareAnalysis(model::Session& session);

}  // namespace quenzo::analysis
