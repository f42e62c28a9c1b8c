#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/analysis_choices.h"
#include "model/session.h"

namespace quenzo::analysis {

// The effective upper limit of ln((H - Lw)/rw) that Bouwer and Rice (1976)
// give for a partially penetrating well.
inline constexpr double kBouwerRiceLnLimit = 6;

// K under one other reasonable choice of the analysis: the choices as run
// with this one changed.
struct SensitivityEntry {
  std::string choice;  // what was changed: "band 0.15-0.25", "fitted coefficients"
  model::AnalysisChoices choices;
  int n_used = 0;  // the readings the fit would use
  // K in cm/s and its text in the display units, when a run with these
  // choices gives a K it can stand behind: two readings or more, a falling
  // line, K above 0 and large enough to show. None otherwise.
  std::optional<double> k_cm_per_s;
  std::optional<std::string> k_text;
};

// How much K depends on the analyst's choices, answered from one prepared
// analysis whose weight grid still holds the saved marks: K with the saved
// marks; with Butler's band 0.20-0.30 and the bands 0.15-0.25 and
// 0.25-0.35; with H0 10 % higher and lower in the 0.20-0.30 band; with the
// other coefficient source; and, where ln((H - Lw)/rw) exceeds 6, with the
// limit of 6 applied (or lifted, when the run applied a limit). Each entry
// gives the K that a run with its choices gives, bit for bit, without
// reading, checking or preparing anything again; the entries are computed
// side by side.
std::vector<SensitivityEntry> ComputeSensitivity(const model::Session& session,
                                                 const model::AnalysisChoices& as_run);

}  // namespace quenzo::analysis
