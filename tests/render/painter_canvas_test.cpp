#include "render/painter_canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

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

// What a drawing leaves on a 200-pixel-square image at 96 dpi, 15 twips to
// a pixel, with the given device pixels per unit.
QImage Drawn(const std::function<void(toolkit::Canvas&)>& draw, double pixel_ratio = 1) {
  EnsureGuiApplication();
  const int side = static_cast<int>(200 * pixel_ratio);
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter, 3000, 3000, 96);
    draw(canvas);
  }
  return image;
}

// 1500 twips is the left and top edge of pixel 100; 14 twips further is
// still inside it, 15 twips is the next pixel.
void RedCircle(toolkit::Canvas& canvas, double offset = 0) {
  canvas.Circle(1500 + offset, 1500 + offset, 50, toolkit::kRed);
}

void BlueCircle(toolkit::Canvas& canvas) { canvas.Circle(1500, 1500, 50, toolkit::kBlue); }

TEST(PainterCanvasTest, OfTheCirclesInOnePixelAndColourTheLastIsDrawnOnce) {
  // Drawn again, an antialiased ring darkens its edge pixels: a repeat that
  // reached the device would show.
  using Draw = std::function<void(toolkit::Canvas&)>;
  struct Case {
    const char* name;
    Draw draw;
    Draw looks_like;  // nothing: unlike the red circle drawn once
  };
  const Case cases[] = {
      {"repeated within the pixel",
       [](toolkit::Canvas& c) {
         for (double offset = 0; offset <= 14; offset += 0.5) RedCircle(c, offset);
       },
       [](toolkit::Canvas& c) { RedCircle(c, 14); }},
      {"in the next pixel", [](toolkit::Canvas& c) { RedCircle(c); RedCircle(c, 15); }, nullptr},
      // The last red lies on top of the blue, as when every circle is drawn.
      {"red, blue and red again",
       [](toolkit::Canvas& c) { RedCircle(c); BlueCircle(c); RedCircle(c); },
       [](toolkit::Canvas& c) { BlueCircle(c); RedCircle(c); }},
      {"red and blue", [](toolkit::Canvas& c) { RedCircle(c); BlueCircle(c); }, nullptr},
      {"another radius",
       [](toolkit::Canvas& c) { RedCircle(c); c.Circle(1500, 1500, 60, toolkit::kRed); }, nullptr},
      // A line far from the circle may still lie over an earlier one and
      // under a later one: both are drawn.
      {"a line in between",
       [](toolkit::Canvas& c) { RedCircle(c); c.Line(100, 100, 200, 100); RedCircle(c); },
       nullptr},
      {"cleared in between", [](toolkit::Canvas& c) { RedCircle(c); c.Clear(); RedCircle(c); },
       [](toolkit::Canvas& c) { RedCircle(c); }},
  };
  const QImage once = Drawn([](toolkit::Canvas& c) { RedCircle(c); });
  for (const Case& c : cases) {
    const QImage image = Drawn(c.draw);
    if (c.looks_like) {
      EXPECT_EQ(image, Drawn(c.looks_like)) << c.name;
    } else {
      EXPECT_NE(image, once) << c.name;
    }
  }

  // Half a pixel at 96 dpi is a whole device pixel on a screen at 200 %.
  auto twice_half_a_pixel_apart = [](toolkit::Canvas& c) {
    RedCircle(c);
    RedCircle(c, 7.5);
  };
  EXPECT_EQ(Drawn(twice_half_a_pixel_apart), Drawn([](toolkit::Canvas& c) { RedCircle(c, 7.5); }));
  EXPECT_NE(Drawn(twice_half_a_pixel_apart, 2),
            Drawn([](toolkit::Canvas& c) { RedCircle(c, 7.5); }, 2));
}

// A large batch is sorted out in blocks on the pool: the picture is the one
// that its circles drawn one after another leave, and a circle that faults
// ends the batch there with the circles before it waiting to be drawn.
TEST(PainterCanvasTest, ABatchOfCirclesLooksAsItsCirclesOneAfterAnother) {
  constexpr std::size_t kCount = 200'000;
  constexpr std::size_t kFaulting = 150'001;
  // Circles over a few hundred pixels in both colours, where later
  // circles of one pixel and colour land on earlier ones of the other.
  const auto placed = [](std::size_t i) -> std::optional<toolkit::PlacedCircle> {
    if (i % 7 == 3) return std::nullopt;
    if (i == kFaulting) throw std::runtime_error("no centre");
    return toolkit::PlacedCircle{.x = 600 + static_cast<double>(i * 37 % 1800),
                                 .y = 600 + static_cast<double>(i * 53 % 1500),
                                 .colour = i % 3 == 0 ? toolkit::kBlue : toolkit::kRed};
  };
  for (const std::size_t end : {kFaulting, kCount}) {
    const auto one_by_one = [&](toolkit::Canvas& c) {
      for (std::size_t i = 0; i < std::min(end, kFaulting); ++i) {
        if (const auto circle = placed(i)) c.Circle(circle->x, circle->y, 50, circle->colour);
      }
    };
    const auto batch = [&](toolkit::Canvas& c) {
      EXPECT_THROW(c.Circles(end == kCount ? kCount : kFaulting + 1, 50, placed),
                   std::runtime_error);
    };
    EXPECT_EQ(Drawn(batch), Drawn(one_by_one)) << end;
  }
  const auto without_fault = [&](std::size_t i) {
    return i == kFaulting ? std::nullopt : placed(i);
  };
  EXPECT_EQ(Drawn([&](toolkit::Canvas& c) { c.Circles(kCount, 50, without_fault); }),
            Drawn([&](toolkit::Canvas& c) { c.toolkit::Canvas::Circles(kCount, 50, without_fault); }));
}

TEST(PainterCanvasTest, EachDrawingHasItsOwnColourAcrossPenChanges) {
  const QImage image = Drawn([](toolkit::Canvas& c) {
    c.Circle(750, 750, 150, toolkit::kRed);
    c.Text(1500, 300, "x");
    c.Circle(2250, 750, 150, toolkit::kRed);
    c.Line(300, 2250, 2700, 2250);
    c.Line(300, 2700, 2700, 2700, toolkit::kBlue);
  });
  auto has = [&](int x_from, int x_to, int y_from, int y_to, QRgb colour) {
    for (int y = y_from; y <= y_to; ++y) {
      for (int x = x_from; x <= x_to; ++x) {
        if (image.pixel(x, y) == colour) return true;
      }
    }
    return false;
  };
  // The top of each ring, pixel rows 40 and 41, and the two lines.
  EXPECT_TRUE(has(45, 55, 39, 41, qRgb(255, 0, 0))) << "first circle";
  EXPECT_TRUE(has(145, 155, 39, 41, qRgb(255, 0, 0))) << "the circle after the text";
  EXPECT_TRUE(has(20, 180, 150, 150, qRgb(0, 0, 0))) << "the line in the foreground colour";
  EXPECT_TRUE(has(20, 180, 180, 180, qRgb(0, 0, 255))) << "the blue line";
}

}  // namespace
}  // namespace quenzo::render
