#pragma once

#include <QFont>
#include <QPainter>

#include <optional>

#include "render/pending_circles.h"
#include "toolkit/canvas.h"

namespace quenzo::render {

// A canvas over an active QPainter. Twips become the painter's units by
// units = twips × dpi / 1440, and text is measured with the device's font
// metrics, back in twips. Lines are one screen pixel (1/96 inch) wide on
// every device, rounded to whole pixels of the device, black unless a colour
// is given, on a white background. On a device with several pixels per unit
// (a HiDPI screen) the ends of lines and rectangles lie on the device's
// pixels, so that straight lines stay sharp instead of smeared over two
// half-lit rows. Circles wait until something else is drawn (or the canvas
// ends) and then at most one per device pixel and colour is drawn, the last
// one; the pen is set only when its colour changes. A plot of a million
// points so costs what its picture does, and looks the same; the circles of
// a large batch are sorted out on the pool.
class PainterCanvas : public toolkit::Canvas {
 public:
  // The painter must stay active on its device while the canvas is used.
  PainterCanvas(QPainter& painter, double width_twips, double height_twips, double dots_per_inch);
  // Draws the circles still waiting.
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  double ToDevice(double twips) const { return twips * dots_per_inch_ / 1440.0; }
  double ToTwips(double device) const { return device * 1440.0 / dots_per_inch_; }

  void Clear() override;
  double InnerWidth() const override { return width_twips_; }
  double InnerHeight() const override { return height_twips_; }
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override;
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override;
  void Circles(std::size_t count, double radius,
               const std::function<std::optional<toolkit::PlacedCircle>(std::size_t)>& circle)
      override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void Text(double left, double top, std::string_view text) override;
  void SetFont(const toolkit::Font& font) override;

 private:
  void UsePen(toolkit::Colour colour);
  // Every drawing but a circle may cover the circles before it: they are
  // drawn first.
  void UsePenAfterCircles(toolkit::Colour colour);
  void DrawWaitingCircles();
  // Circles of another radius than those waiting are drawn after them.
  void WaitWithRadius(double device_radius);
  // Holds a circle in the painter's units.
  void Hold(PendingCircles& circles, double centre_x, double centre_y, double device_radius,
            toolkit::Colour colour) const;
  // A position in twips, in the painter's units, on the device's pixel grid.
  QPointF Snapped(double x, double y) const;

  QPainter& painter_;
  double width_twips_;
  double height_twips_;
  double dots_per_inch_;
  double pixel_ratio_;  // device pixels per painter unit
  int line_pixels_;     // width of a line in device pixels
  QFont font_;
  std::optional<toolkit::Colour> pen_colour_;
  PendingCircles waiting_circles_;
};

}  // namespace quenzo::render
