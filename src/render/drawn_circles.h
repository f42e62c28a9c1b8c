#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/canvas.h"

namespace quenzo::render {

// The device pixels at whose centre-containing position a circle of one
// radius has been drawn, per colour, since the surface last received
// anything else. A circle whose centre falls in a pixel that already holds
// one of the same colour and radius would only draw the same ring again; a
// plot of a million points draws at most one per pixel and colour, and
// anything drawn in between starts the count afresh, so what lies on top
// stays the same.
class DrawnCircles {
 public:
  // True the first time for this pixel, colour and radius (the circle is
  // now counted as drawn); false when such a circle is there already.
  // Positions in device pixels.
  bool FirstAt(double x_pixels, double y_pixels, double radius_pixels, toolkit::Colour colour);
  // Something else was drawn: every circle counts as not drawn again.
  void Forget();

 private:
  // Open addressing over packed (x, y) pixel keys, at most half full.
  struct PixelSet {
    toolkit::Colour colour;
    std::vector<std::uint64_t> table;
    std::size_t count = 0;
    bool Insert(std::uint64_t key);
    void Grow();
  };

  double radius_pixels_ = -1;
  std::vector<PixelSet> sets_;  // one per colour, in the order first drawn
};

}  // namespace quenzo::render
