#include "analysis/ignore_list_marks.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/fit_mark.h"
#include "model/plain_text.h"
#include "model/project_record.h"
#include "model/session.h"

namespace quenzo::analysis {
namespace {

// Lets the trimmed keys be looked up as views, without a copy each.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

void ApplyIgnoreList(const model::RecoveryTable& table, const std::vector<std::string>& ignore_list,
                     toolkit::TextGrid& grid) {
  // Every mark of the grid is set in one block, so a view hears of them once.
  const int first_row = grid.FixedRows();
  std::vector<std::string_view> marks(static_cast<std::size_t>(grid.Rows() - first_row), kUseMark);
  const auto set_marks = [&] {
    if (marks.empty()) return;
    grid.SetCells({first_row, model::kWeightMarkColumn, grid.Rows() - 1, model::kWeightMarkColumn},
                  marks);
  };
  if (ignore_list.empty()) {
    set_marks();
    return;
  }

  // Each key marks the first point that has it, so one pass over the points
  // in order finds every key's point: a key is crossed off when it is met.
  // The map holds the keys, not the points, and the points' keys are made in
  // one reused buffer.
  std::unordered_map<std::string_view, bool, KeyHash, std::equal_to<>> key_found;
  key_found.reserve(ignore_list.size());
  for (const std::string& key : ignore_list) key_found.try_emplace(model::TrimBlanks(key), false);

  std::string point_key;
  int row = 1;
  for (const model::RecoveryPoint& point : table.points) {
    model::MakeReadingKey(point.time_text, point.reading_text, point_key);
    const auto found = key_found.find(std::string_view(point_key));
    if (found != key_found.end() && !found->second) {
      found->second = true;
      marks.at(static_cast<std::size_t>(row - first_row)) = kIgnoreMark;
    }
    ++row;
  }
  set_marks();
}

}  // namespace quenzo::analysis
