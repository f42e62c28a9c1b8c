#pragma once

#include <QFont>
#include <QPainter>

#include <optional>

#include "render/drawn_circles.h"
#include "toolkit/canvas.h"

namespace quenzo::render {

// A canvas over an active QPainter. Twips become the painter's units by
// units = twips × dpi / 1440, and text is measured with the device's font
// metrics, back in twips. Lines are one screen pixel (1/96 inch) wide on
// every device, rounded to whole pixels of the device, black unless a colour
// is given, on a white background. On a device with several pixels per unit
// (a HiDPI screen) the ends of lines and rectangles lie on the device's
// pixels, so that straight lines stay sharp instead of smeared over two
// half-lit rows. A circle that would only repeat one already drawn in the
// same device pixel and colour is left out, and the pen is set only when its
// colour changes, so a plot of a million points costs what its picture does.
class PainterCanvas : public toolkit::Canvas {
 public:
  // The painter must stay active on its device while the canvas is used.
  PainterCanvas(QPainter& painter, double width_twips, double height_twips, double dots_per_inch);

  double ToDevice(double twips) const { return twips * dots_per_inch_ / 1440.0; }
  double ToTwips(double device) const { return device * 1440.0 / dots_per_inch_; }

  void Clear() override;
  double InnerWidth() const override { return width_twips_; }
  double InnerHeight() const override { return height_twips_; }
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override;
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void Text(double left, double top, std::string_view text) override;
  void SetFont(const toolkit::Font& font) override;

 private:
  void UsePen(toolkit::Colour colour);
  // Every drawing but a circle: the circles drawn so far may be covered.
  void UsePenForOtherThanCircles(toolkit::Colour colour);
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
  DrawnCircles drawn_circles_;
};

}  // namespace quenzo::render
