/*
 * Builds headings by setting a unit's name in parentheses after a label; an absent unit is passed
 * on to the name function, which supplies the text.
 */
#include "output/unit_headings.h"

namespace quenzo::output {

std::string TimeHeading(std::optional<model::TimeUnit> time_unit) {
  std::string heading = "Time ";
  heading += "(";
  heading += model::TimeUnitName(time_unit);
  heading += ")";
  return heading;
}

std::string LevelHeading(std::string_view label, std::optional<model::LengthUnit> level_unit) {
  std::string heading(label);
  heading += "(";
  heading += model::LengthUnitName(level_unit);
  heading += ")";
  return heading;
}

}  // namespace quenzo::output
