#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/units.h"

namespace quenzo::output {

// "Time (min)": the time heading of the results and the time-axis title.
std::string TimeHeading(std::optional<model::TimeUnit> time_unit);

// "Y(ft)", "Fit Y(ft)": a level heading, with no blank before the
// parenthesis; the results and the vertical-axis title share it.
std::string LevelHeading(std::string_view label, std::optional<model::LengthUnit> level_unit);

}  // namespace quenzo::output
