#include "analysis/ignore_list_marks.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/plain_text.h"
#include "model/project_record.h"

namespace quenzo::analysis {
namespace {

// The trimmed keys in one open-addressed table: a slot holds a key's hash
// and its place, so a point's look-up touches one or two adjacent slots
// and compares texts only when the hashes agree. Each key can be found once;
// a key given twice is kept once.
class KeySet {
 public:
  explicit KeySet(const std::vector<std::string>& keys)
      : slots_(std::bit_ceil(2 * keys.size() + 1)), mask_(slots_.size() - 1) {
    keys_.reserve(keys.size());
    for (const std::string& key : keys) {
      const std::string_view trimmed = model::TrimBlanks(key);
      const std::size_t hash = Hash(trimmed);
      std::size_t slot = hash & mask_;
      bool known = false;
      for (; slots_[slot].place != kNone; slot = (slot + 1) & mask_) {
        if (Matches(slots_[slot], hash, trimmed)) {
          known = true;
          break;
        }
      }
      if (known) continue;
      slots_[slot] = {static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(keys_.size())};
      keys_.push_back({trimmed, false});
    }
  }

  static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

  // Asks the memory for the slot a key of this hash is looked for in first.
  void Prefetch(std::size_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

  // True the first time a key equal to `key`, of this hash, is looked for.
  bool FindFirst(std::string_view key, std::size_t hash) {
    for (std::size_t slot = hash & mask_; slots_[slot].place != kNone; slot = (slot + 1) & mask_) {
      if (!Matches(slots_[slot], hash, key)) continue;
      Key& found = keys_[slots_[slot].place];
      if (found.found) return false;
      found.found = true;
      return true;
    }
    return false;
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t place = kNone;
  };
  struct Key {
    std::string_view text;
    bool found;
  };

  bool Matches(const Slot& slot, std::size_t hash, std::string_view key) const {
    return slot.hash == static_cast<std::uint32_t>(hash) && keys_[slot.place].text == key;
  }

  std::vector<Slot> slots_;
  std::size_t mask_;
  std::vector<Key> keys_;
};

}  // namespace

void ApplyIgnoreList(const model::RecoveryTable& table, const std::vector<std::string>& ignore_list,
                     model::WeightGrid& grid) {
  // Which rows a key marks is found first, so that every mark of the grid
  // changes in one block and a view hears of them once.
  std::vector<bool> ignored(static_cast<std::size_t>(grid.Rows() - 1), false);
  if (!ignore_list.empty()) {
    // Each key marks the first point that has it, so one pass over the
    // points in order finds every key's point: a key is crossed off when it
    // is met. The points' keys are made in one reused buffer.
    //
    // The table of many keys is larger than the caches: each point's key is
    // made and its slot fetched a few points before it is looked up, so the
    // look-ups wait for memory together rather than one after the other.
    // They are still made in point order.
    KeySet keys(ignore_list);
    constexpr std::size_t kAhead = 16;
    struct Pending {
      std::string key;
      std::size_t hash = 0;
    };
    std::array<Pending, kAhead> pending;
    const std::size_t points = table.points.size();
    for (std::size_t i = 0; i < points + kAhead; ++i) {
      // Point i takes the place of point i - kAhead, which is looked up first.
      Pending& place = pending[i % kAhead];
      if (i >= kAhead && keys.FindFirst(place.key, place.hash)) ignored.at(i - kAhead) = true;
      if (i < points) {
        const model::RecoveryPoint& point = table.points[i];
        model::MakeReadingKey(model::TimeText(table, point), model::ReadingText(table, point),
                              place.key);
        place.hash = KeySet::Hash(place.key);
        keys.Prefetch(place.hash);
      }
    }
  }
  grid.ChangeMarks(1, grid.Rows() - 1, [&](int row, std::string_view) {
    return ignored[static_cast<std::size_t>(row - 1)] ? kIgnoreMark : kUseMark;
  });
}

}  // namespace quenzo::analysis
