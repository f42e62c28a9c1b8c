/*
 * Recomputes K under several alternative choices from one analysis already prepared in the
 * session. ComputeSensitivity lists the entries with EntriesFor, forms the logarithms and the
 * saved weights once, then runs Compute on the entries in parallel. Those runs only read the
 * session, the terms and the weights they share, and each writes to its own entry alone. An entry
 * that gives no usable K keeps k_cm_per_s and k_text empty.
 */
#include "analysis/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/conductivity.h"
#include "analysis/fit_mark.h"
#include "analysis/geometry_factors.h"
#include "analysis/head_band.h"
#include "analysis/least_squares_line.h"
#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::analysis {
namespace {

// Takes the default bounds of HeadBand, the same band that a bare --band gives.
constexpr model::HeadBand kButlerBand{};
constexpr model::HeadBand kLowerBand{.low = 0.15, .high = 0.25};
constexpr model::HeadBand kUpperBand{.low = 0.25, .high = 0.35};
constexpr double kH0Change = 0.10;

// What the fit takes of every reading, made once for all the entries: its
// time in seconds and ln(Y in cm), 0 where Y <= 0.
struct FitTerms {
  std::vector<double> x;
  std::vector<double> y;
};

FitTerms TermsOf(const model::RecoveryTable& table) {
  const std::size_t count = table.points.size();
  // Sized up front, so the blocks can write to their own indices at once without a lock or a
  // reallocation.
  FitTerms terms{std::vector<double>(count), std::vector<double>(count)};
  const std::size_t blocks = toolkit::BlocksFor(count, toolkit::kRowsWorthATask);
  // Rounded up so that the blocks cover every reading: 10 readings in 4 blocks give 3 a block, and
  // the last block holds 1.
  const std::size_t per_block = (count + blocks - 1) / blocks;
  toolkit::RunBlocksInParallel<char>(blocks, [&](std::size_t block) -> char {
    const std::size_t end = std::min(count, (block + 1) * per_block);
    for (std::size_t i = block * per_block; i < end; ++i) {
      const model::RecoveryPoint& point = table.points[i];
      terms.x[i] = model::TimeSeconds(table, point);
      terms.y[i] = model::LnOfPositive(model::YCentimetres(table, point));
    }
    return 0;
  });
  return terms;
}

// The weights Compute K/Plot gives the saved marks: 1 for "Use" with Y > 0.
std::vector<std::uint8_t> SavedMarkWeights(const model::Session& session) {
  const model::RecoveryTable& table = session.analysis.recovery;
  std::vector<std::uint8_t> weights(table.points.size(), 0);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Points count from 0 and their grid rows from 1, hence the + 1.
    weights[i] = model::YCentimetres(table, table.points[i]) > 0 &&
                 IsUseMark(session.weight_grid.Mark(static_cast<int>(i) + 1));
  }
  return weights;
}

std::string BandName(const model::HeadBand& band) {
  return "band " + BandBoundText(band.low) + "-" + BandBoundText(band.high);
}

std::vector<SensitivityEntry> EntriesFor(const model::Session& session,
                                         const model::AnalysisChoices& as_run) {
  // The base of the 10 % changes: the H0 of the run, or DefaultH0 when the run named none.
  const std::optional<double> h0 =
      as_run.h0 ? as_run.h0 : DefaultH0(session.analysis.recovery);
  std::vector<SensitivityEntry> entries;
  // Each entry starts from a fresh copy of the run's choices, so one change does not carry over
  // into the next entry.
  const auto add = [&](std::string choice, const auto& change) {
    model::AnalysisChoices choices = as_run;
    change(choices);
    entries.push_back({.choice = std::move(choice), .choices = choices});
  };
  add("saved marks", [](model::AnalysisChoices& c) {
    // A band would take the place of the marks in Compute, so it is cleared; H0 goes with it, as
    // it only serves to place a band.
    c.band.reset();
    c.h0.reset();
  });
  for (const model::HeadBand& band : {kButlerBand, kLowerBand, kUpperBand}) {
    add(BandName(band), [&](model::AnalysisChoices& c) { c.band = band; });
  }
  for (const double change : {kH0Change, -kH0Change}) {
    add(std::string(change > 0 ? "H0 +10 %" : "H0 -10 %") + " in the " + BandName(kButlerBand),
        [&](model::AnalysisChoices& c) {
          c.band = kButlerBand;
          // From an H0 of 150 the two entries take about 165 and 135.
          c.h0 = h0 ? std::optional<double>(*h0 * (1 + change)) : std::nullopt;
        });
  }
  const bool fitted = as_run.coefficients == model::CoefficientSource::kFitted;
  add(fitted ? "table coefficients" : "fitted coefficients", [&](model::AnalysisChoices& c) {
    c.coefficients = fitted ? model::CoefficientSource::kTables : model::CoefficientSource::kFitted;
  });
  const std::optional<double>& ln_aquifer = session.analysis.factors.ln_aquifer;
  // At 6 or less, a limit of 6 would change nothing, so the entry is left out.
  if (ln_aquifer && *ln_aquifer > kBouwerRiceLnLimit) {
    add(as_run.ln_limit ? "no ln limit" : "ln limit 6", [&](model::AnalysisChoices& c) {
      c.ln_limit = c.ln_limit ? std::nullopt : std::optional<double>(kBouwerRiceLnLimit);
    });
  }
  return entries;
}

// The K of one entry, as Compute K/Plot would give it after the panel was
// prepared with the entry's choices.
void Compute(SensitivityEntry& entry, const model::Session& session, const FitTerms& terms,
             const std::vector<std::uint8_t>& saved_weights) {
  const model::AnalysisResult& analysis = session.analysis;
  const model::AnalysisChoices& choices = entry.choices;
  std::vector<std::uint8_t> band_weights;
  if (choices.band) {
    band_weights = ReadingsInBand(analysis.recovery, *choices.band,
                                  choices.h0 ? choices.h0 : DefaultH0(analysis.recovery));
  }
  const std::vector<std::uint8_t>& weights = choices.band ? band_weights : saved_weights;
  // The weights are 0 or 1, so their sum is the number of readings used.
  for (const std::uint8_t weight : weights) entry.n_used += weight;
  // A band that holds fewer than two readings is not applied, and such a
  // run is not clean.
  if (entry.n_used < 2) return;

  model::BouwerRiceFactors other_factors;
  // The prepared factors serve again when the coefficient source and the ln limit match those in
  // the session's record. Otherwise the entry computes factors of its own, and the shared analysis
  // stays untouched.
  const bool same_factors = choices.coefficients == session.record.analysis_choices.coefficients &&
                            choices.ln_limit == session.record.analysis_choices.ln_limit;
  if (!same_factors) {
    if (ComputeGeometryFactors(analysis.geometry, other_factors, choices).flag == model::kError) {
      return;
    }
  }
  const model::BouwerRiceFactors& factors = same_factors ? analysis.factors : other_factors;
  try {
    LeastSquaresSums sums;
    // Readings of weight 0 are passed in too: they add nothing to the sums and are left out of the
    // shared-value checks, so the 0 that stands in for the logarithm of a Y <= 0 has no effect.
    for (std::size_t i = 0; i < weights.size(); ++i) sums.Add(terms.x[i], terms.y[i], weights[i]);
    double slope = 0;
    double intercept = 0;
    sums.Solve(slope, intercept);
    // Negated so that a NaN slope is refused along with a flat or rising line.
    if (!(slope < 0)) return;
    const double k = ConductivityForSlope(analysis.geometry, factors, slope);
    const std::string text =
        model::ResultText(model::ConductivityInDisplayUnits(session.record, k));
    // A K too small for the display has the same text as 0; it is dropped, not shown as zero.
    if (!std::isfinite(k) || !(k > 0) || text == model::ResultText(0)) return;
    entry.k_cm_per_s = k;
    entry.k_text = text;
  } catch (const model::Fault&) {
    // A run with these choices would show the fault: no K to stand behind.
  }
}

}  // namespace

std::vector<SensitivityEntry> ComputeSensitivity(const model::Session& session,
                                                 const model::AnalysisChoices& as_run) {
  std::vector<SensitivityEntry> entries = EntriesFor(session, as_run);
  const FitTerms terms = TermsOf(session.analysis.recovery);
  const std::vector<std::uint8_t> saved_weights = SavedMarkWeights(session);
  toolkit::RunBlocksInParallel<char>(entries.size(), [&](std::size_t i) -> char {
    Compute(entries[i], session, terms, saved_weights);
    return 0;
  });
  return entries;
}

}  // namespace quenzo::analysis
