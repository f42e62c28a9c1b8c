#include "output/unit_headings.h"

#include "model/units.h"

namespace quenzo::output {

std::string TimeHeading(int time_unit) {
  std::string heading = "Time ";
  heading += "(";
  heading += model::TimeUnitName(time_unit);
  heading += ")";
  return heading;
}

std::string LevelHeading(std::string_view label, int level_unit) {
  std::string heading(label);
  heading += "(";
  heading += model::LengthUnitName(level_unit);
  heading += ")";
  return heading;
}

}  // namespace quenzo::output
