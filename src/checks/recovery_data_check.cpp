#include "checks/recovery_data_check.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/common_fault.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/numeric_text.h"
#include "model/plain_text.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::checks {
namespace {

using model::ChoiceKey;

model::Outcome Failure(std::string message) { return {model::kError, std::move(message)}; }

model::Outcome RowFailure(std::string_view before, int row, std::string_view after) {
  std::string message(before);
  message += std::to_string(row);
  message += after;
  return Failure(std::move(message));
}

// Trims the cell in place. A cell that is already trimmed is left alone, so
// a large grid is not copied.
void TrimCell(toolkit::TextGrid& grid, int row, int column) {
  const std::string_view cell = grid.Cell(row, column);
  const std::string_view trimmed = model::TrimBlanks(cell);
  if (trimmed.size() != cell.size()) grid.SetCell(row, column, trimmed);
}

model::Outcome ReadPreSlug(model::ProjectRecord& record, model::RecoveryTable& table) {
  const std::string& preslug = record.Text(model::TextKey::PRESLUG);
  if (model::TrimBlanks(preslug).size() != preslug.size()) {
    record.SetText(model::TextKey::PRESLUG, model::Trimmed(preslug));
  }
  if (preslug.empty()) return Failure("Please enter the Pre-Slug Test Condition.");
  const std::optional<double> value = model::ParseNumber(preslug);
  if (!value) {
    return Failure(
        "Value entered for Pre-Slug Test Condition cannot be evaluated as a number. Please "
        "re-enter.");
  }
  table.preslug_text = preslug;
  table.preslug_value = *value;
  return {};
}

// Reads one row's trimmed texts into `point`; true when the row is a point,
// false for a blank row, and the message of a row that stops the check.
std::optional<bool> ReadRow(std::string_view time_text, std::string_view level_text, int row,
                            model::RecoveryPoint& point, model::Outcome& stop) {
  if (time_text.empty() && level_text.empty()) return false;

  if (time_text.empty()) {
    stop = RowFailure("Missing Time value in row ", row, ".");
    return std::nullopt;
  }
  const std::optional<double> time = model::ParseNumber(time_text);
  if (!time) {
    stop =
        RowFailure("Time value in row ", row, " cannot be evaluated as a number. Please re-enter.");
    return std::nullopt;
  }
  if (*time < 0) {
    stop = RowFailure("Time value in row ", row, " must be >= 0.");
    return std::nullopt;
  }

  if (level_text.empty()) {
    stop = RowFailure("Missing Recovery data in row ", row, ".");
    return std::nullopt;
  }
  const std::optional<double> level = model::ParseNumber(level_text);
  if (!level) {
    stop = RowFailure("Recovery data in row ", row,
                      " cannot be evaluated as a number. Please re-enter.");
    return std::nullopt;
  }

  point = model::RecoveryPoint{};
  point.row = row;
  point.time = *time;
  point.reading = *level;
  return true;
}

// What one block of rows gave: its points, packed from the block's first
// place in the points, and where and why it stopped.
struct RowBlock {
  int first_row = 0;
  std::size_t kept = 0;
  // Rows with blanks around a text: rare, and trimmed in row order once
  // the rows are read.
  std::vector<int> untrimmed_rows;
  std::optional<model::Outcome> stop;
  std::exception_ptr fault;  // a number too large, raised where its row is due
};

// A large table is read in blocks on several threads, each block writing
// only its own part of the points; what the rows do to the record (their
// trimmed texts) and the first stop are then taken in row order, so the
// outcome is that of reading the rows one after the other.
RowBlock ReadRowBlock(const model::ProjectRecord& record, int first_row, int end_row,
                      model::RecoveryPoint* points) {
  RowBlock block{.first_row = first_row};
  // The grid's texts are read directly: the rows lie inside it.
  const std::shared_ptr<const toolkit::CellTexts> texts = record.readings.Texts();
  for (int row = first_row; row < end_row; ++row) {
    const std::string_view time_cell = texts->Cell(row, model::kReadingTimeColumn);
    const std::string_view level_cell = texts->Cell(row, model::kReadingLevelColumn);
    const std::string_view time_text = model::TrimBlanks(time_cell);
    const std::string_view level_text = model::TrimBlanks(level_cell);
    if (time_text.size() != time_cell.size() || level_text.size() != level_cell.size()) {
      block.untrimmed_rows.push_back(row);
    }
    model::Outcome stop;
    std::optional<bool> kept;
    try {
      kept = ReadRow(time_text, level_text, row, points[block.kept], stop);
    } catch (const model::Fault&) {
      block.fault = std::current_exception();
    }
    if (block.fault || !kept) {
      if (!block.fault) block.stop = std::move(stop);
      break;
    }
    if (*kept) ++block.kept;
  }
  return block;
}

// Takes the blocks in row order: trims the rows read, packs the points and
// ends at the first stop, as the check of one row after the other would.
model::Outcome TakeBlocksInOrder(model::ProjectRecord& record, std::vector<RowBlock>& blocks,
                                 model::RecoveryPoints::Points& points) {
  std::size_t kept = 0;
  for (RowBlock& block : blocks) {
    for (int row : block.untrimmed_rows) {
      TrimCell(record.readings, row, model::kReadingTimeColumn);
      TrimCell(record.readings, row, model::kReadingLevelColumn);
    }
    const auto from = points.begin() + (block.first_row - 1);
    if (static_cast<std::size_t>(block.first_row - 1) != kept) {
      std::move(from, from + static_cast<std::ptrdiff_t>(block.kept), points.begin() + kept);
    }
    kept += block.kept;
    if (block.fault || block.stop) {
      points.resize(kept);
      if (block.fault) std::rethrow_exception(block.fault);
      return std::move(*block.stop);
    }
  }
  points.resize(kept);
  return {};
}

model::Outcome ReadRows(model::ProjectRecord& record, model::RecoveryTable& table) {
  const int rows = record.ReadingRows();
  // Every row may be a point: each block writes its points from the place of
  // its first row on, and the gaps that blank rows leave are closed after.
  model::RecoveryPoints::Points& kept = table.points.Edit();
  kept.resize(static_cast<std::size_t>(std::max(rows, 0)));
  const std::size_t block_count = toolkit::BlocksFor(kept.size(), toolkit::kRowsWorthATask);
  model::RecoveryPoint* const points = kept.data();
  std::vector<RowBlock> blocks =
      toolkit::RunBlocksInParallel<RowBlock>(block_count, [&](std::size_t block) {
        const auto first =
            static_cast<int>(1 + block * static_cast<std::size_t>(rows) / block_count);
        const auto end =
            static_cast<int>(1 + (block + 1) * static_cast<std::size_t>(rows) / block_count);
        return ReadRowBlock(record, first, end, points + (first - 1));
      });
  return TakeBlocksInOrder(record, blocks, kept);
}

model::Outcome CheckInOrder(model::ProjectRecord& record, model::RecoveryTable& table) {
  table.method = model::MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD));
  table.preslug_text.clear();
  table.preslug_value = 0;
  // With method Y a reading is already the change in head: the pre-slug
  // condition is neither read nor touched.
  if (table.method == model::MeasurementMethod::kDepth ||
      table.method == model::MeasurementMethod::kHead) {
    model::Outcome preslug = ReadPreSlug(record, table);
    if (preslug.flag == model::kError) return preslug;
  }

  table.test_type = model::SlugTestTypeAt(record.Choice(ChoiceKey::SLUGTESTTYPE));
  table.time_unit = model::TimeUnitAt(record.Choice(ChoiceKey::TIMEUNITS));
  table.level_unit = model::LengthUnitAt(record.Choice(ChoiceKey::WATERUNITS));

  table.points.clear();
  table.y_text_count = 0;
  return ReadRows(record, table);
}

}  // namespace

model::Outcome CheckRecoveryData(model::ProjectRecord& record, model::RecoveryTable& table) {
  model::Outcome outcome;
  try {
    outcome = CheckInOrder(record, table);
  } catch (const model::Fault& fault) {
    // Flag 1 keeps the analysis from going on with half-read readings.
    outcome = model::FaultOutcome(fault);
  }
  // The points kept, also those before a stop, read their texts from the
  // cells as the check left them.
  table.texts = record.readings.Texts();
  return outcome;
}

}  // namespace quenzo::checks
