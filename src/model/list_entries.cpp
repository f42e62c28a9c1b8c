#include "model/list_entries.h"

#include <array>

#include "model/fault.h"

namespace quenzo::model {
namespace {

constexpr std::array<std::string_view, kMeasurementMethodCount> kMethodNames{
    "D: Depth to Groundwater ", "H: Groundwater Head ", "Y: Change in Head "};
constexpr std::array<std::string_view, kMeasurementMethodCount> kMethodLetters{"D", "H", "Y"};
constexpr std::array<std::string_view, kSlugTestTypeCount> kTestTypeNames{"Rising head ",
                                                                          "Falling head "};

template <std::size_t N>
std::string_view Entry(const std::array<std::string_view, N>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(N)) throw Fault(FaultCode::kSubscriptOutOfRange);
  return entries[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view MeasurementMethodName(int index) { return Entry(kMethodNames, index); }
std::string_view MeasurementMethodLetter(int index) { return Entry(kMethodLetters, index); }
std::string_view SlugTestTypeName(int index) { return Entry(kTestTypeNames, index); }

}  // namespace quenzo::model
