/*
 * Thins out circles by hashing: a map for each colour leads from a packed pixel to an index in
 * kept_, and a later circle overwrites the kept one there. kept_ is therefore out of drawing order
 * until Flush sorts it by the running numbers from count_. The maps' indices hold because kept_
 * only grows until Drop clears both together.
 */
#include "render/pending_circles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenzo::render {
namespace {

// No pixel packs to this key: both halves would be the lowest int32, which
// Add never lets through.
constexpr std::uint64_t kEmpty = 0x8000'0000'8000'0000ULL;
// Capacities must be powers of two, since Slot and the probing wrap with capacity - 1; Grow keeps
// to this by doubling.
constexpr std::size_t kFirstCapacity = 1024;

std::size_t Slot(std::uint64_t key, std::size_t capacity) {
  // Fibonacci hashing spreads neighbouring pixels over the table.
  return static_cast<std::size_t>((key * 0x9E37'79B9'7F4A'7C15ULL) >> 32) & (capacity - 1);
}

}  // namespace

// Growing before the search leaves at least half the slots empty, so the probing ends. The caller
// passes as fresh the index it will fill next.
std::uint32_t PendingCircles::PixelMap::FindOrInsert(std::uint64_t key, std::uint32_t fresh) {
  if (2 * (count + 1) > keys.size()) Grow();
  for (std::size_t slot = Slot(key, keys.size());; slot = (slot + 1) & (keys.size() - 1)) {
    if (keys[slot] == key) return indices[slot];
    if (keys[slot] == kEmpty) {
      keys[slot] = key;
      indices[slot] = fresh;
      ++count;
      return fresh;
    }
  }
}

// A slot depends on the capacity, so each key is placed anew; the keys are distinct and need no
// comparing.
void PendingCircles::PixelMap::Grow() {
  std::vector<std::uint64_t> old_keys = std::move(keys);
  std::vector<std::uint32_t> old_indices = std::move(indices);
  const std::size_t capacity = old_keys.empty() ? kFirstCapacity : 2 * old_keys.size();
  keys.assign(capacity, kEmpty);
  indices.assign(capacity, 0);
  for (std::size_t i = 0; i < old_keys.size(); ++i) {
    if (old_keys[i] == kEmpty) continue;
    std::size_t slot = Slot(old_keys[i], capacity);
    while (keys[slot] != kEmpty) slot = (slot + 1) & (capacity - 1);
    keys[slot] = old_keys[i];
    indices[slot] = old_indices[i];
  }
}

void PendingCircles::Add(const Circle& circle, double pixel_x, double pixel_y) {
  Hold({.circle = circle, .pixel_x = pixel_x, .pixel_y = pixel_y, .last = ++count_});
}

// With 3 circles counted here, the numbers 1 and 2 of later become 4 and 5.
void PendingCircles::Take(const PendingCircles& later) {
  for (Kept kept : later.kept_) {
    kept.last += count_;
    Hold(kept);
  }
  count_ += later.count_;
}

void PendingCircles::Hold(const Kept& kept) {
  const Circle& circle = kept.circle;
  const double x = std::floor(kept.pixel_x);
  const double y = std::floor(kept.pixel_y);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  const auto fresh = static_cast<std::uint32_t>(kept_.size());
  // A position beyond any device (or not a number) is kept on its own.
  if (!(x > kLowest && x <= kHighest && y > kLowest && y <= kHighest)) {
    kept_.push_back(kept);
    return;
  }
  // Going through uint32 keeps a negative y out of x's half: (1, -1) packs to 0x00000001FFFFFFFF.
  const std::uint64_t key =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(x))) << 32 |
      static_cast<std::uint32_t>(static_cast<std::int32_t>(y));
  auto map = std::find_if(maps_.begin(), maps_.end(),
                          [&](const PixelMap& m) { return m.colour == circle.colour; });
  if (map == maps_.end()) {
    maps_.push_back({.colour = circle.colour});
    map = maps_.end() - 1;
  }
  const std::uint32_t index = map->FindOrInsert(key, fresh);
  // Indices already in the map are below fresh, so equality means a new pixel.
  if (index == fresh) {
    kept_.push_back(kept);
  } else {
    kept_[index] = kept;
  }
}

void PendingCircles::Flush(const std::function<void(const Circle&)>& draw) {
  std::sort(kept_.begin(), kept_.end(),
            [](const Kept& a, const Kept& b) { return a.last < b.last; });
  for (const Kept& kept : kept_) draw(kept.circle);
  Drop();
}

void PendingCircles::Drop() {
  kept_.clear();
  maps_.clear();
}

}  // namespace quenzo::render
