#include "render/drawn_circles.h"

#include <cmath>
#include <limits>

namespace quenzo::render {
namespace {

// No pixel packs to this key: both halves would be the lowest int32, which
// FirstAt never lets through.
constexpr std::uint64_t kEmpty = 0x8000'0000'8000'0000ULL;
constexpr std::size_t kFirstCapacity = 1024;

std::size_t Slot(std::uint64_t key, std::size_t capacity) {
  // Fibonacci hashing spreads neighbouring pixels over the table.
  return static_cast<std::size_t>((key * 0x9E37'79B9'7F4A'7C15ULL) >> 32) & (capacity - 1);
}

}  // namespace

bool DrawnCircles::PixelSet::Insert(std::uint64_t key) {
  if (2 * (count + 1) > table.size()) Grow();
  for (std::size_t slot = Slot(key, table.size());; slot = (slot + 1) & (table.size() - 1)) {
    if (table[slot] == key) return false;
    if (table[slot] == kEmpty) {
      table[slot] = key;
      ++count;
      return true;
    }
  }
}

void DrawnCircles::PixelSet::Grow() {
  std::vector<std::uint64_t> old = std::move(table);
  table.assign(old.empty() ? kFirstCapacity : 2 * old.size(), kEmpty);
  for (std::uint64_t key : old) {
    if (key == kEmpty) continue;
    std::size_t slot = Slot(key, table.size());
    while (table[slot] != kEmpty) slot = (slot + 1) & (table.size() - 1);
    table[slot] = key;
  }
}

bool DrawnCircles::FirstAt(double x_pixels, double y_pixels, double radius_pixels,
                           toolkit::Colour colour) {
  const double x = std::floor(x_pixels);
  const double y = std::floor(y_pixels);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // A position beyond any device (or not a number) is simply drawn.
  if (!(x > kLowest && x <= kHighest && y > kLowest && y <= kHighest)) return true;
  if (radius_pixels != radius_pixels_) {
    Forget();
    radius_pixels_ = radius_pixels;
  }
  const std::uint64_t key =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(x))) << 32 |
      static_cast<std::uint32_t>(static_cast<std::int32_t>(y));
  for (PixelSet& set : sets_) {
    if (set.colour == colour) return set.Insert(key);
  }
  sets_.push_back({.colour = colour});
  return sets_.back().Insert(key);
}

void DrawnCircles::Forget() { sets_.clear(); }

}  // namespace quenzo::render
