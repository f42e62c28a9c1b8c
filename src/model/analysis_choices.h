#pragma once

#include <optional>

#include "model/coefficient_source.h"

namespace quenzo::model {

// The stretch of normalized heads Y/H0 to fit over; Butler (1998)
// recommends 0.20 to 0.30, where the filter pack has drained and the well's
// own response has died away.
struct HeadBand {
  double low = 0.20;
  double high = 0.30;
  friend bool operator==(const HeadBand&, const HeadBand&) = default;
};

// How the analyst chose to analyse the project, beyond the method's fixed
// steps. Each choice left at its default gives the program's own analysis,
// so a default project analyses, and saves, as it always has.
struct AnalysisChoices {
  CoefficientSource coefficients = CoefficientSource::kTables;
  // Mark Use the readings whose Y/H0 lies in the band, and Ignore the
  // others, before the fit; none keeps the saved marks.
  std::optional<HeadBand> band;
  // H0 for the band, in the readings' level unit; none takes the largest Y.
  std::optional<double> h0;
  // The upper limit on ln((H - Lw)/rw) of a partially penetrating well
  // (Bouwer and Rice (1976) take 6); none uses the term as computed.
  std::optional<double> ln_limit;

  bool IsDefault() const { return *this == AnalysisChoices{}; }
  friend bool operator==(const AnalysisChoices&, const AnalysisChoices&) = default;
};

}  // namespace quenzo::model
