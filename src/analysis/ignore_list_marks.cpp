#include "analysis/ignore_list_marks.h"

#include <functional>
#include <string_view>
#include <unordered_map>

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
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    grid.SetCell(row, model::kWeightMarkColumn, std::string(kUseMark));
  }
  if (ignore_list.empty()) return;

  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> first_row_of_key;
  first_row_of_key.reserve(table.points.size());
  int row = 1;
  for (const model::RecoveryPoint& point : table.points) {
    first_row_of_key.try_emplace(model::ReadingKey(point.time_text, point.reading_text), row);
    ++row;
  }
  for (const std::string& key : ignore_list) {
    const auto found = first_row_of_key.find(model::TrimBlanks(key));
    if (found != first_row_of_key.end()) {
      grid.SetCell(found->second, model::kWeightMarkColumn, std::string(kIgnoreMark));
    }
  }
}

}  // namespace quenzo::analysis
