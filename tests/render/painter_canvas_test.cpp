#include "render/painter_canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

#include "render/gui_application.h"

namespace quenzo::render {
namespace {

struct Rows {
  std::set<int> lit;   // rows with any ink
  bool grey = false;   // a pixel that is neither white nor black
};

// Draws one horizontal line, at `y_twips`, on an image of the given number
// of pixels per unit (2 for a screen at 200 %), and reports the rows it lit.
Rows DrawHorizontalLine(double y_twips, double pixel_ratio) {
  EnsureGuiApplication();
  const int side = static_cast<int>(200 * pixel_ratio);
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter, 3000, 3000, 96);
    canvas.Line(300, y_twips, 2400, y_twips);
  }
  Rows rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel == qRgb(255, 255, 255)) continue;
      rows.lit.insert(y);
      if (pixel != qRgb(0, 0, 0)) rows.grey = true;
    }
  }
  return rows;
}

TEST(PainterCanvasTest, LinesAreWholeDevicePixelsAtAnyScale) {
  struct Case {
    double y_twips;
    double pixel_ratio;
    std::set<int> rows;
  };
  // 720 twips is 48 units at 96 dpi; 730 is 48.67, between two pixels.
  const Case cases[] = {
      {720, 1, {48}},
      {730, 1, {48}},
      {720, 2, {95, 96}},
      {730, 2, {96, 97}},
      {745, 1.5, {74, 75}},  // 1.5 px rounds up to 2 device pixels
  };
  for (const Case& c : cases) {
    const Rows rows = DrawHorizontalLine(c.y_twips, c.pixel_ratio);
    EXPECT_EQ(rows.lit, c.rows) << c.y_twips << " twips at " << c.pixel_ratio;
    EXPECT_FALSE(rows.grey) << c.y_twips << " twips at " << c.pixel_ratio << " is smeared";
  }
}

}  // namespace
}  // namespace quenzo::render
