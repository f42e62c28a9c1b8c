#include "checks/recovery_data_check.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/common_fault.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/numeric_text.h"
#include "model/plain_text.h"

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

model::Outcome ReadRow(model::ProjectRecord& record, int row, model::RecoveryTable& table) {
  TrimCell(record.readings, row, model::kReadingTimeColumn);
  TrimCell(record.readings, row, model::kReadingLevelColumn);
  const std::string_view time_text = record.TimeText(row);
  const std::string_view level_text = record.LevelText(row);
  if (time_text.empty() && level_text.empty()) return {};

  if (time_text.empty()) return RowFailure("Missing Time value in row ", row, ".");
  const std::optional<double> time = model::ParseNumber(time_text);
  if (!time) {
    return RowFailure("Time value in row ", row,
                      " cannot be evaluated as a number. Please re-enter.");
  }
  if (*time < 0) return RowFailure("Time value in row ", row, " must be >= 0.");

  if (level_text.empty()) return RowFailure("Missing Recovery data in row ", row, ".");
  const std::optional<double> level = model::ParseNumber(level_text);
  if (!level) {
    return RowFailure("Recovery data in row ", row,
                      " cannot be evaluated as a number. Please re-enter.");
  }

  model::RecoveryPoint& point = table.points.emplace_back();
  point.row = row;
  point.time = *time;
  point.reading = *level;
  return {};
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
  const int rows = record.ReadingRows();
  // Every row may be a reading: one allocation instead of a copy of the
  // points at each growth of a large table.
  table.points.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    model::Outcome outcome = ReadRow(record, row, table);
    if (outcome.flag == model::kError) return outcome;
  }
  return {};
}

}  // namespace

model::Outcome CheckRecoveryData(model::ProjectRecord& record, model::RecoveryTable& table,
                                 toolkit::Desktop& desktop) {
  model::Outcome outcome;
  try {
    outcome = CheckInOrder(record, table);
  } catch (const model::Fault& fault) {
    // Flag 1 keeps the analysis from going on with half-read readings.
    outcome = model::ReportFault(desktop, fault);
  }
  // The points kept, also those before a stop, read their texts from the
  // cells as the check left them.
  table.texts = record.readings.Texts();
  return outcome;
}

}  // namespace quenzo::checks
