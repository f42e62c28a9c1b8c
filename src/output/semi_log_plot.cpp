#include "output/semi_log_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "model/checked_math.h"
#include "model/number_text.h"
#include "model/units.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::output {
namespace {

constexpr float kTickLength = 75;
constexpr int kTimeDivisions = 5;
// Decades are drawn while they start this far below the top of the axis.
constexpr double kDecadeMargin = 0.1;

double Log10(double value) { return model::Ln(value) / std::log(10.0); }

double PowerOfTen(double exponent) { return model::Finite(std::pow(10.0, exponent)); }

// x(t): the time axis is linear from 0 to Xm.
struct TimeScale {
  TimeScale(const PlotFrame& frame, const model::ResultsSummary& summary)
      : left(frame.left), width(frame.right - frame.left), x_max(model::ToSingle(summary.x_max)) {}

  double X(double time) const { return left + model::Divide(width * (time - 0), x_max); }

  float left;
  float width;
  float x_max;
};

// y(v): the vertical axis is logarithmic between its two powers of ten.
struct LevelScale {
  LevelScale(const PlotFrame& frame, const model::ResultsSummary& summary)
      : bottom(frame.bottom),
        height(frame.bottom - frame.top),
        log_min(model::ToSingle(Log10(summary.y_axis_min))),
        log_max(model::ToSingle(Log10(summary.y_axis_max))),
        span(log_max - log_min) {}

  double Y(double value) const {
    return bottom - model::Divide(height * (Log10(value) - log_min), span);
  }

  float bottom;
  float height;
  float log_min;
  float log_max;
  float span;
};

// A label right-aligned left of the vertical axis, centred on the line at y.
void DrawDecadeLabel(toolkit::Canvas& canvas, const PlotFrame& frame, double exponent, double y) {
  const std::string label = model::SingleGeneralText(model::ToSingle(PowerOfTen(exponent)));
  canvas.Text(frame.left - kLabelGap - canvas.TextWidth(label), y - canvas.TextHeight(label) / 2,
              label);
}

void DrawTimeAxis(toolkit::Canvas& canvas, const PlotFrame& frame,
                  const model::ResultsSummary& summary) {
  const TimeScale scale(frame, summary);
  const float division = scale.width / kTimeDivisions;
  float x = frame.left - division;
  for (int i = 0; i <= kTimeDivisions; ++i) {
    x += division;
    canvas.Line(x, frame.top, x, frame.bottom + kTickLength);
    const std::string label =
        model::AxisLabelText((static_cast<double>(i) / kTimeDivisions) * scale.x_max);
    canvas.Text(x - canvas.TextWidth(label) / 2, frame.bottom + kLabelGap, label);
  }
}

void DrawLevelAxis(toolkit::Canvas& canvas, const PlotFrame& frame,
                   const model::ResultsSummary& summary) {
  const LevelScale scale(frame, summary);
  canvas.Line(frame.left - kTickLength, frame.bottom, frame.right, frame.bottom);
  DrawDecadeLabel(canvas, frame, scale.log_min, frame.bottom);
  for (float decade = scale.log_min; decade < scale.log_max - kDecadeMargin; decade += 1) {
    for (int j = 2; j <= 10; ++j) {
      const double y = scale.Y(j * PowerOfTen(decade));
      canvas.Line(frame.left, y, frame.right, y);
      if (j == 10) {
        canvas.Line(frame.left - kTickLength, y, frame.right, y);
        DrawDecadeLabel(canvas, frame, static_cast<double>(decade) + 1, y);
      }
    }
  }
}

// Where the drawing puts the points of the results table.
struct PointScales {
  struct Centre {
    double x;
    double y;
  };

  PointScales(const PlotFrame& frame, const model::ResultsSummary& summary)
      : time(frame, summary), level(frame, summary) {}

  // The centre of point i, none for a point with Y <= 0, which is not drawn.
  // The level is mapped before the time: where both fail, the level's fault
  // is the one the drawing has always raised.
  std::optional<Centre> CentreOf(const model::ResultsTable& table, std::size_t i) const {
    const double y = table.YValue(i);
    if (!(y > 0)) return std::nullopt;
    const double level_y = level.Y(y);
    return Centre{time.X(table.TimeValue(i)), level_y};
  }

  TimeScale time;
  LevelScale level;
};

void DrawPoints(toolkit::Canvas& canvas, const PlotFrame& frame,
                const model::ResultsSummary& summary) {
  const PointScales scales(frame, summary);
  const model::ResultsTable& table = summary.results_table;
  canvas.Circles(table.size(), frame.point_radius,
                 [&](std::size_t i) -> std::optional<toolkit::PlacedCircle> {
                   const std::optional<PointScales::Centre> centre = scales.CentreOf(table, i);
                   if (!centre) return std::nullopt;
                   return toolkit::PlacedCircle{
                       .x = centre->x,
                       .y = centre->y,
                       .colour = table.Weight(i) > 0 ? toolkit::kRed : toolkit::kBlue};
                 });
}

// Maps every point as DrawPoints does, without drawing, in blocks on several
// threads: a block stops at its first fault and the first block in point
// order that stopped raises it, so the fault is the one DrawPoints raises.
void MapPoints(const PlotFrame& frame, const model::ResultsSummary& summary) {
  const PointScales scales(frame, summary);
  const model::ResultsTable& table = summary.results_table;
  const std::size_t blocks = toolkit::BlocksFor(table.size(), toolkit::kRowsWorthATask);
  const std::size_t per_block = (table.size() + blocks - 1) / blocks;
  toolkit::RunBlocksInParallel<char>(blocks, [&](std::size_t block) -> char {
    const std::size_t end = std::min(table.size(), (block + 1) * per_block);
    for (std::size_t i = block * per_block; i < end; ++i) scales.CentreOf(table, i);
    return 0;
  });
}

}  // namespace

void DrawPlotBody(toolkit::Canvas& canvas, const PlotFrame& frame,
                  const model::ResultsSummary& summary, PlotPoints points) {
  DrawTimeAxis(canvas, frame, summary);
  DrawLevelAxis(canvas, frame, summary);
  if (points == PlotPoints::kDrawn) {
    DrawPoints(canvas, frame, summary);
  } else {
    MapPoints(frame, summary);
  }
}

bool DrawFittedLine(toolkit::Canvas& canvas, const PlotFrame& frame,
                    const model::ResultsSummary& summary) {
  using model::Divide;
  using model::Exp;
  using model::Ln;
  const double m = summary.slope;
  const double b = summary.intercept;
  if (!(m < 0)) return false;

  const double time_factor = Divide(1.0, model::SecondsPerUnit(summary.time_unit));
  const double length_factor = model::FromCentimetres(1.0, summary.level_unit);
  double mu = 0;
  double bu = 0;
  double xs = 0;
  double ys = 0;
  bool above_top = false;
  if (std::isfinite(std::exp(b))) {
    // Two points of the fit in centimetres and seconds, then in display units.
    const double y0 = Exp(b);
    const double y10 = 0.1 * y0;
    const double t10 = Divide(Ln(y10) - b, m);
    const double y0_display = y0 * length_factor;
    const double y10_display = y10 * length_factor;
    const double t0_display = 0;
    const double t10_display = t10 * time_factor;
    mu = Divide(Ln(y10_display) - Ln(y0_display), t10_display - t0_display);
    bu = Ln(y10_display) - mu * t10_display;
    ys = Exp(mu * xs + bu);
    above_top = ys > summary.y_axis_max;
  } else {
    // Times that start late (a clock time of the day in minutes) put the
    // line's height at time 0 beyond any double: the line in display units
    // comes straight from the fit, and a height is only ever taken as one
    // exponent, at a time on the plot.
    mu = Divide(m, time_factor);
    bu = b + Ln(length_factor);
    above_top = bu > Ln(summary.y_axis_max);
    if (!above_top) ys = Exp(bu);
  }
  if (above_top) {
    ys = summary.y_axis_max;
    xs = Divide(Ln(summary.y_axis_max) - bu, mu);
  }

  const TimeScale time_scale(frame, summary);
  double ye = summary.y_axis_min;
  double xe = Divide(Ln(summary.y_axis_min) - bu, mu);
  if (model::ToSingle(xe) > time_scale.x_max) {
    xe = time_scale.x_max;
    ye = Exp(mu * xe + bu);
  }

  const LevelScale level_scale(frame, summary);
  canvas.Line(time_scale.X(xs), level_scale.Y(ys), time_scale.X(xe), level_scale.Y(ye),
              toolkit::kRed);
  return true;
}

}  // namespace quenzo::output
