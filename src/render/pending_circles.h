#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/canvas.h"

namespace quenzo::render {

// Circles held back until something else is drawn, one per device pixel and
// colour: of the circles whose centres fall in one pixel in one colour only
// the last is kept, and the kept ones are drawn in the order of those last
// ones. A circle repeated in the same pixel would only draw the same ring
// again, and the last circles of each place end up on top as when every
// circle is drawn, so a plot of a million points looks the same for the cost
// of the pixels it covers.
class PendingCircles {
 public:
  struct Circle {
    double x, y, radius;  // in the painter's units
    toolkit::Colour colour;
  };

  // Holds a circle whose centre lies in device pixel (pixel_x, pixel_y),
  // come after those held.
  void Add(const Circle& circle, double pixel_x, double pixel_y);
  // Holds the circles that `later` holds, come after those held here: many
  // circles can so be sorted out in parts, side by side, and the parts
  // taken together in their order.
  void Take(const PendingCircles& later);
  bool Empty() const { return kept_.empty(); }
  // The radius of the circles held; another radius needs a flush first.
  double Radius() const { return kept_.empty() ? 0 : kept_.front().circle.radius; }
  // Draws the circles held, in order, and holds none.
  void Flush(const std::function<void(const Circle&)>& draw);
  // Holds none, drawing nothing: the surface is cleared.
  void Drop();

 private:
  struct Kept {
    Circle circle;
    double pixel_x, pixel_y;
    std::uint64_t last = 0;  // when its last circle came
  };
  // Open addressing from packed (x, y) pixel keys to indices into kept_, at
  // most half full.
  struct PixelMap {
    toolkit::Colour colour;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> indices;
    std::size_t count = 0;
    // The index kept for the key, or `fresh` when the key is new.
    std::uint32_t FindOrInsert(std::uint64_t key, std::uint32_t fresh);
    void Grow();
  };

  void Hold(const Kept& kept);

  std::vector<Kept> kept_;
  std::vector<PixelMap> maps_;  // one per colour
  std::uint64_t count_ = 0;
};

}  // namespace quenzo::render
