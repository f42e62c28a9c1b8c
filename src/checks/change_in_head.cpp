#include "checks/change_in_head.h"

#include "checks/plot_ranges.h"
#include "model/checked_math.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/units.h"

namespace quenzo::checks {
namespace {

void ComputeInOrder(model::RecoveryTable& table, model::Outcome& outcome) {
  const int sign = HeadSign(table.method, table.test_type);
  table.positive_count = 0;
  table.y_text_count = 0;
  for (model::RecoveryPoint& point : table.points) {
    point.y = model::Finite((point.reading - table.preslug_value) * sign);
    // The text is made when shown; a Y that single precision cannot hold is
    // the overflow fault here, where the text is due.
    model::ToSingle(point.y);
    ++table.y_text_count;
    point.weight = 0;
    if (point.y <= 0) {
      outcome = {model::kWarning, std::string(kYWarning)};
    } else {
      ++table.positive_count;
    }
  }
  for (model::RecoveryPoint& point : table.points) {
    point.time_seconds = model::Finite(model::ToSeconds(point.time, table.time_unit));
  }
  for (model::RecoveryPoint& point : table.points) {
    point.y_cm = model::Finite(model::ToCentimetres(point.y, table.level_unit));
    point.ln_y_cm = point.y_cm > 0 ? model::Ln(point.y_cm) : 0.0;
  }
  ComputePlotRanges(table);
}

}  // namespace

int HeadSign(std::optional<model::MeasurementMethod> method,
             std::optional<model::SlugTestType> test_type) {
  using model::MeasurementMethod;
  using model::SlugTestType;
  if (method == MeasurementMethod::kDepth) return test_type == SlugTestType::kFallingHead ? -1 : 1;
  if (method == MeasurementMethod::kHead) return test_type == SlugTestType::kRisingHead ? -1 : 1;
  return 1;
}

model::Outcome ComputeChangeInHead(model::RecoveryTable& table, toolkit::Desktop& desktop) {
  model::Outcome outcome;
  try {
    ComputeInOrder(table, outcome);
  } catch (const model::Fault& fault) {
    outcome = model::ReportFault(desktop, fault);
  }
  return outcome;
}

}  // namespace quenzo::checks
