/*
 * Converts lengths and times to and from computation units and names their units, all from two
 * tables indexed by list position. Every conversion goes through FactorOf, so a missing unit turns
 * into the factor 0, while NameOf raises a fault for it. The entries must stay in the order of the
 * unit lists, or a value is converted with another unit's factor.
 */
#include "model/units.h"

#include "model/fault.h"

namespace quenzo::model {
namespace {

struct UnitEntry {
  std::string_view name;
  double factor;
};

// Indexed by the units' list indices.
constexpr std::array<UnitEntry, kLengthUnits.size()> kLengthEntries{
    {{"in", 2.54}, {"ft", 30.48}, {"cm", 1}, {"m", 100}}};
// The size follows kTimeUnits: a unit added there without an entry here still compiles, with an
// empty name and the factor 0.
constexpr std::array<UnitEntry, kTimeUnits.size()> kTimeEntries{
    {{"sec", 1}, {"min", 60}, {"hr", 3600}, {"day", 86400}}};

template <typename Unit, std::size_t N>
std::string_view NameOf(const std::array<UnitEntry, N>& entries, std::optional<Unit> unit) {
  if (!unit) throw Fault(FaultCode::kSubscriptOutOfRange);
  return entries[static_cast<std::size_t>(ListIndex(*unit))].name;
}

template <typename Unit, std::size_t N>
double FactorOf(const std::array<UnitEntry, N>& entries, std::optional<Unit> unit) {
  return unit ? entries[static_cast<std::size_t>(ListIndex(*unit))].factor : 0.0;
}

}  // namespace

std::string_view LengthUnitName(std::optional<LengthUnit> unit) {
  return NameOf(kLengthEntries, unit);
}
std::string_view TimeUnitName(std::optional<TimeUnit> unit) { return NameOf(kTimeEntries, unit); }

double CentimetresPerUnit(std::optional<LengthUnit> unit) { return FactorOf(kLengthEntries, unit); }
double SecondsPerUnit(std::optional<TimeUnit> unit) { return FactorOf(kTimeEntries, unit); }

// For example, 2 ft gives 2 × 30.48 = 60.96 cm.
double ToCentimetres(double value, std::optional<LengthUnit> unit) {
  return value * CentimetresPerUnit(unit);
}

double ToSeconds(double value, std::optional<TimeUnit> unit) {
  return value * SecondsPerUnit(unit);
}

double FromCentimetres(double centimetres, std::optional<LengthUnit> unit) {
  const double factor = CentimetresPerUnit(unit);
  // The test avoids a division by 0 when there is no unit, and the result is then 0. Dividing by
  // the factor directly could differ in the last bit, and so change digits made from the result.
  const double reciprocal = factor == 0.0 ? 0.0 : 1.0 / factor;
  return centimetres * reciprocal;
}

}  // namespace quenzo::model
