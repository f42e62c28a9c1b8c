/*
 * Builds a session that looks as if the worked example had just been analysed, without running the
 * analysis. FillCompleteRun supplies the inputs; the geometry, factors, recovery points, fit and K
 * are then written over them as fixed numbers that agree with one another. Tests of the output can
 * so rely on known values whatever the analysis code does.
 */
#include "output/analysed_run.h"

#include <cmath>

#include "model/list_entries.h"
#include "model/units.h"
#include "output/clear_results_summary.h"
#include "support/complete_run.h"
#include "support/point_texts.h"

namespace quenzo::testing {

void FillAnalysedRun(model::Session& session, toolkit::Desktop& desktop) {
  FillCompleteRun(session, desktop);
  model::AnalysisResult& analysis = session.analysis;

  // Each length appears as text, as a number and in centimetres, and these must agree: 20 ft ×
  // 30.48 = 609.6 cm. The radii are half the diameters: dw 8 in gives rw 4 in, or 10.16 cm.
  analysis.geometry = {.vertical_unit = model::LengthUnit::kFeet,
                       .radial_unit = model::LengthUnit::kInches,
                       .h_text = "20",
                       .lw_text = "10",
                       .le_text = "5",
                       .h = 20,
                       .lw = 10,
                       .le = 5,
                       .h_cm = 609.6,
                       .lw_cm = 304.8,
                       .le_cm = 152.4,
                       .dw_text = "8",
                       .dw = 8,
                       .rw = 4,
                       .rw_cm = 10.16,
                       .dc_text = "2",
                       .dc = 2,
                       .rc = 1,
                       .dpor_text = "0",
                       .n = 0,
                       .rc_effective = 1,
                       .rc_effective_cm = 2.54};
  // Le/rw is taken in centimetres: 152.4 / 10.16 = 15.
  analysis.factors = {.le_rw = 15, .le_rw_text = "15.0",
                      .a = 2, .b = 0.26914, .c = 1.25573,
                      .a_text = "2.0", .b_text = "0.269", .c_text = "1.26",
                      .ln_re_rw = 1.93134, .ln_re_rw_text = "1.93"};

  model::RecoveryTable& recovery = analysis.recovery;
  recovery = {.method = model::MeasurementMethod::kDepth,
              .test_type = model::SlugTestType::kRisingHead,
              .time_unit = model::TimeUnit::kMinutes,
              .level_unit = model::LengthUnit::kFeet,
              .preslug_text = "10",
              .preslug_value = 10};
  struct Reading {
    const char* time_text;
    double time;
    const char* level_text;
    double level;
    double y;
  };
  // Y is the reading less the pre-slug level of 10, so 12 gives 2; it halves every 0.5 min.
  for (const Reading& r : {Reading{"0.5", 0.5, "12", 12, 2}, Reading{"1", 1, "11", 11, 1},
                           Reading{"1.5", 1.5, "10.5", 10.5, 0.5}}) {
    recovery.points.push_back({.time = r.time, .reading = r.level, .y = r.y});
    // The texts are set by index, so the point has to be in the list first.
    SetPointTexts(recovery, recovery.points.size() - 1, r.time_text, r.level_text);
  }
  recovery.y_text_count = recovery.points.size();
  recovery.weights.assign(recovery.points.size(), 1);
  recovery.positive_count = 3;
  recovery.used_count = 3;
  recovery.plot_ranges = {.x_max = 1.5, .y_min_data = 0.5, .y_max_data = 2,
                          .y_axis_min = 0.1, .y_axis_max = 10};

  // Time is in seconds and Y in centimetres here: halving every 30 s from 4 ft, which is 121.92
  // cm.
  analysis.fit = {.slope = std::log(0.5) / 30, .intercept = std::log(121.92), .used_count = 3};
  // rc² · ln(Re/rw) / (2 Le) · −slope = 6.4516 · 1.93134 / 304.8 · 0.0231049.
  analysis.k_cm_per_s = 9.4453e-4;
  output::ClearResultsSummary(session.summary);
}

}  // namespace quenzo::testing
