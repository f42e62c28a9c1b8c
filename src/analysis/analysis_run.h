#pragma once

#include "model/analysis_result.h"
#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::analysis {

// Empties the geometry values, the factors and the readings of the recovery
// table; the unit indices stay.
void ClearAnalysis(model::AnalysisResult& analysis);

// Prepares the Compute Hydraulic Conductivity panel: checks, factors, change
// in head, the point-selection grid with the saved marks. Flag 1 means the
// panel must not be shown; the panel to show instead is already selected in
// the session, and the message is the caller's to show (empty when a fault
// was already reported).
model::Outcome PrepareAnalysis(model::Session& session, toolkit::Desktop& desktop);

// The Compute K/Plot button: fit, K, summary, details, K display and the plot
// on session.plot. After a successful fit the K label is filled; every
// problem on the way is a message box.
void ClickComputeK(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::analysis
