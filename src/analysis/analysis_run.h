#pragma once

#include "model/analysis_result.h"
#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/canvas.h"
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

// What one press of Compute K/Plot ended in, for callers that need more than
// the session (the batch tool).
struct ComputeOutcome {
  bool computed = false;       // a fit was made and K computed
  bool fault_shown = false;    // the common fault message was shown on the way
  bool weird_result = false;   // the slope was not negative
};

// The Compute K/Plot button: fit, K, summary, details, K display and the plot
// on session.plot.
ComputeOutcome ClickComputeK(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::analysis
