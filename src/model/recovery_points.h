#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace quenzo::model {

// A kept reading. Its time and water-level texts stay where the check left
// them, trimmed, in row `row` of the readings' texts that the recovery table
// keeps; its Y text is made from Y when it is shown. What follows from these
// numbers and the table's units (the time in seconds, Y in centimetres and
// its logarithm) is worked out where it is needed, in the same operations
// every time, so it is never stored. RecoveryPoint{} is all zeros; a point
// that the points' own resize makes is unset until it is written.
struct RecoveryPoint {
  double time;     // in the time unit
  double reading;  // in the level unit
  double y;        // change in head, level unit
  int row;         // the readings grid row it was read from
};

// The allocator of the points: growing the points leaves the new ones unset
// (the check of a large table writes each of them on the pool, and zeroing
// them all first on one thread would take as long again as the check).
template <typename T>
struct PointsRoom : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = PointsRoom<U>;
  };
  PointsRoom() = default;
  template <typename U>
  PointsRoom(const PointsRoom<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
};

// The points of a recovery table. A copy shares them, so the grids that show
// a check and the results table of a run keep the points they were made
// from at no cost; a change of shared points makes the changed side its own
// copy first, and emptying shared points lets them go.
class RecoveryPoints {
 public:
  using Points = std::vector<RecoveryPoint, PointsRoom<RecoveryPoint>>;

  std::size_t size() const { return points_->size(); }
  bool empty() const { return points_->empty(); }
  const RecoveryPoint& operator[](std::size_t i) const { return (*points_)[i]; }
  RecoveryPoint& operator[](std::size_t i) { return Own()[i]; }
  Points::const_iterator begin() const { return points_->begin(); }
  Points::const_iterator end() const { return points_->end(); }
  Points::iterator begin() { return Own().begin(); }
  Points::iterator end() { return Own().end(); }
  const RecoveryPoint& front() const { return points_->front(); }
  const RecoveryPoint& back() const { return points_->back(); }
  RecoveryPoint& back() { return Own().back(); }
  void push_back(const RecoveryPoint& point) { Own().push_back(point); }
  RecoveryPoint& emplace_back() { return Own().emplace_back(RecoveryPoint{}); }
  void reserve(std::size_t count) { Own().reserve(count); }
  // New points are zeros.
  void resize(std::size_t count) { Own().resize(count, RecoveryPoint{}); }
  void clear();
  // The points themselves, to be changed in place as a whole: this side's
  // own, copied first when they are shared. Their resize leaves new points
  // unset.
  Points& Edit() { return Own(); }

 private:
  Points& Own();

  std::shared_ptr<Points> points_ = std::make_shared<Points>();
};

}  // namespace quenzo::model
