#include "model/units.h"

#include <array>

#include "model/fault.h"

namespace quenzo::model {
namespace {

struct UnitEntry {
  std::string_view name;
  double factor;
};

constexpr std::array<UnitEntry, kLengthUnitCount> kLengthUnits{{
    {"in", 2.54}, {"ft", 30.48}, {"cm", 1}, {"m", 100}}};
constexpr std::array<UnitEntry, kTimeUnitCount> kTimeUnits{{
    {"sec", 1}, {"min", 60}, {"hr", 3600}, {"day", 86400}}};

template <std::size_t N>
const UnitEntry* Find(const std::array<UnitEntry, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

template <std::size_t N>
std::string_view NameOf(const std::array<UnitEntry, N>& table, int index) {
  const UnitEntry* entry = Find(table, index);
  if (entry == nullptr) throw Fault(FaultCode::kSubscriptOutOfRange);
  return entry->name;
}

}  // namespace

std::string_view LengthUnitName(int index) { return NameOf(kLengthUnits, index); }
std::string_view TimeUnitName(int index) { return NameOf(kTimeUnits, index); }

double CentimetresPerUnit(int length_unit) {
  const UnitEntry* entry = Find(kLengthUnits, length_unit);
  return entry == nullptr ? 0.0 : entry->factor;
}

double SecondsPerUnit(int time_unit) {
  const UnitEntry* entry = Find(kTimeUnits, time_unit);
  return entry == nullptr ? 0.0 : entry->factor;
}

double ToCentimetres(double value, int length_unit) {
  return value * CentimetresPerUnit(length_unit);
}

double ToSeconds(double value, int time_unit) { return value * SecondsPerUnit(time_unit); }

double FromCentimetres(double centimetres, int length_unit) {
  const double factor = CentimetresPerUnit(length_unit);
  const double reciprocal = factor == 0.0 ? 0.0 : 1.0 / factor;
  return centimetres * reciprocal;
}

}  // namespace quenzo::model
