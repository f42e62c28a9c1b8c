/*
 * Turns canvas calls in twips into QPainter calls, and measures text with the same font it draws
 * with. Circle and Circles only gather circles in waiting_circles_; lines, rectangles and text
 * draw those first, so that what comes later lies on top. Clear discards them, and the destructor
 * draws what is left. The pen colour is remembered here, so nothing else may change the painter's
 * pen while the canvas is in use.
 */
#include "render/painter_canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "toolkit/parallel_blocks.h"

#include "render/qt_text.h"

namespace quenzo::render {
namespace {

constexpr double kScreenDotsPerInch = 96;

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, double width_twips, double height_twips,
                             double dots_per_inch)
    : painter_(painter),
      width_twips_(width_twips),
      height_twips_(height_twips),
      dots_per_inch_(dots_per_inch),
      pixel_ratio_(painter.device()->devicePixelRatioF()),
      line_pixels_(std::max(1, static_cast<int>(std::lround(dots_per_inch / kScreenDotsPerInch *
                                                            pixel_ratio_)))) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  painter_.setBrush(Qt::NoBrush);
  SetFont(toolkit::Font{});
}

void PainterCanvas::UsePen(toolkit::Colour colour) {
  if (pen_colour_ == colour) return;
  QPen pen(QColor(colour.red, colour.green, colour.blue));
  // The pen width is in painter units, so the whole number of device pixels is divided by the
  // ratio.
  pen.setWidthF(line_pixels_ / pixel_ratio_);
  painter_.setPen(pen);
  pen_colour_ = colour;
}

PainterCanvas::~PainterCanvas() { DrawWaitingCircles(); }

void PainterCanvas::DrawWaitingCircles() {
  if (waiting_circles_.Empty()) return;
  waiting_circles_.Flush([&](const PendingCircles::Circle& circle) {
    // UsePenAfterCircles would lead straight back into this method.
    UsePen(circle.colour);
    painter_.drawEllipse(QPointF(circle.x, circle.y), circle.radius, circle.radius);
  });
}

void PainterCanvas::UsePenAfterCircles(toolkit::Colour colour) {
  // Drawing the circles changes the pen, so the wanted colour has to be set after them.
  DrawWaitingCircles();
  UsePen(colour);
}

QPointF PainterCanvas::Snapped(double x, double y) const {
  // A line of an odd number of pixels is sharp along a pixel's centre, one
  // of an even number along the border between two pixels.
  const bool odd = line_pixels_ % 2 == 1;
  auto snap = [&](double twips) {
    // At 96 dpi, 100 twips are 6.67 units. With a ratio of 1 and a line of 1 pixel this becomes
    // 6.5; with a ratio of 2 and 2 pixels, 13.33 rounds to 13, which is again 6.5 units.
    const double pixels = ToDevice(twips) * pixel_ratio_;
    return (odd ? std::floor(pixels) + 0.5 : std::round(pixels)) / pixel_ratio_;
  };
  return {snap(x), snap(y)};
}

void PainterCanvas::Clear() {
  // The white fill would cover these circles anyway, so they are dropped undrawn.
  waiting_circles_.Drop();
  painter_.fillRect(QRectF(0, 0, ToDevice(width_twips_), ToDevice(height_twips_)), Qt::white);
}

void PainterCanvas::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, toolkit::kBlack);
}

void PainterCanvas::Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) {
  UsePenAfterCircles(colour);
  painter_.drawLine(Snapped(x1, y1), Snapped(x2, y2));
}

void PainterCanvas::WaitWithRadius(double device_radius) {
  if (!waiting_circles_.Empty() && waiting_circles_.Radius() != device_radius) {
    DrawWaitingCircles();
  }
}

// Changes nothing but the collection passed in, which lets the blocks of Circles call it at the
// same time. The circle keeps painter units, while Add also gets its position in device pixels.
void PainterCanvas::Hold(PendingCircles& circles, double centre_x, double centre_y,
                         double device_radius, toolkit::Colour colour) const {
  const PendingCircles::Circle circle{.x = ToDevice(centre_x), .y = ToDevice(centre_y),
                                      .radius = device_radius, .colour = colour};
  circles.Add(circle, circle.x * pixel_ratio_, circle.y * pixel_ratio_);
}

void PainterCanvas::Circle(double centre_x, double centre_y, double radius,
                           toolkit::Colour colour) {
  WaitWithRadius(ToDevice(radius));
  Hold(waiting_circles_, centre_x, centre_y, ToDevice(radius), colour);
}

void PainterCanvas::Circles(
    std::size_t count, double radius,
    const std::function<std::optional<toolkit::PlacedCircle>(std::size_t)>& circle) {
  const double device_radius = ToDevice(radius);
  WaitWithRadius(device_radius);
  // Each block sorts out its own circles, up to its first fault; the blocks
  // are then taken in order up to the first that stopped, whose fault is
  // raised, so what waits is what one Circle after another would have left.
  struct Part {
    PendingCircles circles;
    std::exception_ptr fault;
  };
  const std::size_t blocks = toolkit::BlocksFor(count, toolkit::kRowsWorthATask);
  // The caller's function may run on several threads at once, and for indices beyond one that
  // faults in an earlier block.
  std::vector<Part> parts = toolkit::RunBlocksInParallel<Part>(blocks, [&](std::size_t block) {
    Part part;
    try {
      // Neighbouring blocks share a bound, so no index is missed or repeated: 10 circles in 3
      // blocks give 0 to 2, 3 to 5 and 6 to 9.
      for (std::size_t i = block * count / blocks; i < (block + 1) * count / blocks; ++i) {
        if (const std::optional<toolkit::PlacedCircle> placed = circle(i)) {
          Hold(part.circles, placed->x, placed->y, device_radius, placed->colour);
        }
      }
    } catch (...) {
      // Kept rather than let out, so that the circles this block gathered before the fault are not
      // lost.
      part.fault = std::current_exception();
    }
    return part;
  });
  for (const Part& part : parts) {
    waiting_circles_.Take(part.circles);
    if (part.fault) std::rethrow_exception(part.fault);
  }
}

void PainterCanvas::Rectangle(double x1, double y1, double x2, double y2) {
  UsePenAfterCircles(toolkit::kBlack);
  // The corners may come in any order; normalized() swaps them where the width or height would be
  // negative.
  painter_.drawRect(QRectF(Snapped(x1, y1), Snapped(x2, y2)).normalized());
}

double PainterCanvas::TextWidth(std::string_view text) const {
  return ToTwips(QFontMetricsF(font_, painter_.device()).horizontalAdvance(FromUtf8(text)));
}

// The height is that of the font's line, whatever the text.
double PainterCanvas::TextHeight(std::string_view) const {
  return ToTwips(QFontMetricsF(font_, painter_.device()).height());
}

void PainterCanvas::Text(double left, double top, std::string_view text) {
  UsePenAfterCircles(toolkit::kBlack);
  // QPainter places text by its baseline, while callers give the top, so the ascent is added.
  const double ascent = QFontMetricsF(font_, painter_.device()).ascent();
  painter_.drawText(QPointF(ToDevice(left), ToDevice(top) + ascent), FromUtf8(text));
}

void PainterCanvas::SetFont(const toolkit::Font& font) {
  QFont qt_font(FromUtf8(font.name));
  // A size of zero or less leaves Qt's default size in place.
  if (font.size > 0) qt_font.setPointSizeF(font.size);
  qt_font.setBold(font.bold);
  qt_font.setItalic(font.italic);
  qt_font.setUnderline(font.underline);
  qt_font.setStrikeOut(font.strikeout);
  // Kept for measuring as well as set on the painter; the two must stay the same or measured
  // widths would not match the drawn text.
  font_ = qt_font;
  painter_.setFont(font_);
}

}  // namespace quenzo::render
