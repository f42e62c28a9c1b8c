#include "analysis/ignore_list_marks.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/plain_text.h"
#include "model/project_record.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::analysis {
namespace {

// The trimmed keys in one open-addressed table: a slot holds a key's hash
// and its place, so a point's look-up touches one or two adjacent slots
// and compares texts only when the hashes agree. A key given twice is kept
// once. Looking up changes nothing, so many threads may look up at once.
class KeySet {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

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
      keys_.push_back(trimmed);
    }
  }

  std::size_t Size() const { return keys_.size(); }

  // The place of the key equal to `key`, or kNone.
  std::uint32_t Find(std::string_view key) const {
    const std::size_t hash = Hash(key);
    for (std::size_t slot = hash & mask_; slots_[slot].place != kNone; slot = (slot + 1) & mask_) {
      if (Matches(slots_[slot], hash, key)) return slots_[slot].place;
    }
    return kNone;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t place = kNone;
  };

  // Keys are a reading's two texts, some twenty bytes: they are mixed in
  // eight at a time, a multiplication each, where a general string hash
  // costs a few times as much.
  static std::size_t Hash(std::string_view text) {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    std::uint64_t hash = text.size() * kMixer;
    const char* p = text.data();
    std::size_t left = text.size();
    const auto mix = [&](std::uint64_t word) {
      hash = (hash ^ word) * kMixer;
      hash ^= hash >> 29;
    };
    for (; left >= 8; p += 8, left -= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      mix(word);
    }
    if (left != 0 && text.size() >= 8) {
      // The last eight bytes, some of them mixed in already.
      std::uint64_t word;
      std::memcpy(&word, text.data() + text.size() - 8, sizeof word);
      mix(word);
    } else if (left != 0) {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < left; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
      mix(word);
    }
    // The slots are found by the low bits: the high ones are folded in.
    return static_cast<std::size_t>(hash ^ (hash >> 32));
  }

  bool Matches(const Slot& slot, std::size_t hash, std::string_view key) const {
    return slot.hash == static_cast<std::uint32_t>(hash) && keys_[slot.place] == key;
  }

  std::vector<Slot> slots_;
  std::size_t mask_;
  std::vector<std::string_view> keys_;
};

// A point whose key is in the list, and the key's place.
struct KeyedPoint {
  std::size_t point;
  std::uint32_t key;
};

// Many points are looked up in blocks on several threads; which point of a
// key comes first is then decided in point order.
std::vector<KeyedPoint> FindKeyedPoints(const model::RecoveryTable& table, const KeySet& keys,
                                        std::size_t first, std::size_t end) {
  std::vector<KeyedPoint> found;
  std::string room;
  for (std::size_t i = first; i < end; ++i) {
    const model::RecoveryPoint& point = table.points[i];
    const std::string_view key =
        model::MakeReadingKey(model::TimeText(table, point), model::ReadingText(table, point), room);
    if (const std::uint32_t place = keys.Find(key); place != KeySet::kNone) {
      found.push_back({i, place});
    }
  }
  return found;
}

// Whether each point is the first that has a key of the list.
std::vector<bool> FirstKeyedPoints(const model::RecoveryTable& table,
                                   const std::vector<std::string>& ignore_list) {
  const std::size_t points = table.points.size();
  std::vector<bool> ignored(points, false);
  if (ignore_list.empty()) return ignored;
  const KeySet keys(ignore_list);
  const std::size_t blocks = toolkit::BlocksFor(points, toolkit::kRowsWorthATask);
  const std::vector<std::vector<KeyedPoint>> found =
      toolkit::RunBlocksInParallel<std::vector<KeyedPoint>>(blocks, [&](std::size_t block) {
        return FindKeyedPoints(table, keys, block * points / blocks, (block + 1) * points / blocks);
      });
  std::vector<bool> taken(keys.Size(), false);
  for (const std::vector<KeyedPoint>& block : found) {
    for (const KeyedPoint& keyed : block) {
      if (taken[keyed.key]) continue;
      taken[keyed.key] = true;
      ignored[keyed.point] = true;
    }
  }
  return ignored;
}

}  // namespace

void ApplyIgnoreList(const model::RecoveryTable& table, const std::vector<std::string>& ignore_list,
                     model::WeightGrid& grid) {
  // Which rows a key marks is found first, so that every mark of the grid
  // changes in one block and a view hears of them once.
  const std::vector<bool> ignored = FirstKeyedPoints(table, ignore_list);
  grid.ChangeMarks(1, grid.Rows() - 1, [&](int row, std::string_view) {
    const auto point = static_cast<std::size_t>(row - 1);
    return point < ignored.size() && ignored[point] ? kIgnoreMark : kUseMark;
  });
}

}  // namespace quenzo::analysis
