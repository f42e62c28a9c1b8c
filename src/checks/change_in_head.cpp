#include "checks/change_in_head.h"

#include <algorithm>
#include <vector>

#include "checks/plot_ranges.h"
#include "model/checked_math.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/units.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::checks {
namespace {

// One after the other, point by point and step by step, so that a fault
// leaves the table as far as it came.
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
    if (point.y <= 0) {
      outcome = {model::kWarning, std::string(kYWarning)};
    } else {
      ++table.positive_count;
    }
  }
  table.weights.assign(table.points.size(), 0);
  // The time in seconds and Y in centimetres are worked out again where they
  // are used; here they are checked, in this order, so that one that runs
  // away is the overflow fault now.
  const model::RecoveryTable& checked = table;
  for (const model::RecoveryPoint& point : checked.points) {
    model::Finite(model::TimeSeconds(checked, point));
  }
  for (const model::RecoveryPoint& point : checked.points) {
    model::Finite(model::YCentimetres(checked, point));
  }
}

// A large table is completed in blocks on several threads when no point
// raises a fault, which is first made sure of without changing anything;
// otherwise, and for a small table, in order.
struct BlockCounts {
  int positive = 0;
  bool some_not_positive = false;
};

// Whether completing the points from `first` to `end` raises no fault.
bool CompletesWithoutFault(const model::RecoveryTable& table, int sign, std::size_t first,
                           std::size_t end) {
  try {
    for (std::size_t i = first; i < end; ++i) {
      const model::RecoveryPoint& point = table.points[i];
      const double y = model::Finite((point.reading - table.preslug_value) * sign);
      model::ToSingle(y);
      model::Finite(model::ToSeconds(point.time, table.time_unit));
      model::Finite(model::ToCentimetres(y, table.level_unit));
    }
  } catch (const model::Fault&) {
    return false;
  }
  return true;
}

BlockCounts CompleteBlock(const model::RecoveryTable& table,
                          model::RecoveryPoints::Points& points, int sign, std::size_t first,
                          std::size_t end) {
  BlockCounts counts;
  for (std::size_t i = first; i < end; ++i) {
    model::RecoveryPoint& point = points[i];
    point.y = (point.reading - table.preslug_value) * sign;
    if (point.y <= 0) {
      counts.some_not_positive = true;
    } else {
      ++counts.positive;
    }
  }
  return counts;
}

void Compute(model::RecoveryTable& table, model::Outcome& outcome) {
  const int sign = HeadSign(table.method, table.test_type);
  const std::size_t points = table.points.size();
  const std::size_t blocks = toolkit::BlocksFor(points, toolkit::kRowsWorthATask);
  const auto first = [&](std::size_t block) { return block * points / blocks; };
  const auto without_fault = [&] {
    const std::vector<char> clean =
        toolkit::RunBlocksInParallel<char>(blocks, [&](std::size_t block) -> char {
          return CompletesWithoutFault(table, sign, first(block), first(block + 1));
        });
    return std::all_of(clean.begin(), clean.end(), [](char c) { return c != 0; });
  };
  if (blocks < 2 || !without_fault()) {
    ComputeInOrder(table, outcome);
  } else {
    // The blocks change their own points of the one store, taken before.
    model::RecoveryPoints::Points& completed = table.points.Edit();
    const std::vector<BlockCounts> counts =
        toolkit::RunBlocksInParallel<BlockCounts>(blocks, [&](std::size_t block) {
          return CompleteBlock(table, completed, sign, first(block), first(block + 1));
        });
    table.weights.assign(points, 0);
    table.positive_count = 0;
    for (const BlockCounts& block : counts) {
      table.positive_count += block.positive;
      if (block.some_not_positive) outcome = {model::kWarning, std::string(kYWarning)};
    }
    table.y_text_count = points;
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

model::Outcome ComputeChangeInHead(model::RecoveryTable& table) {
  model::Outcome outcome;
  try {
    Compute(table, outcome);
  } catch (const model::Fault& fault) {
    outcome = model::FaultOutcome(fault);
  }
  return outcome;
}

}  // namespace quenzo::checks
