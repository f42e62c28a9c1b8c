/*
 * Finds the shown text of a list entry by using its enumeration value as an array index, so the
 * texts must stand in the order of the enumerators. The arrays take their sizes from the entry
 * lists: a surplus text does not compile, but a forgotten one leaves an empty name.
 */
#include "model/list_entries.h"

#include "model/fault.h"

namespace quenzo::model {
namespace {

// Indexed by the entries' list indices.
constexpr std::array<std::string_view, kMeasurementMethods.size()> kMethodNames{
    "D: Depth to Groundwater ", "H: Groundwater Head ", "Y: Change in Head "};
constexpr std::array<std::string_view, kMeasurementMethods.size()> kMethodLetters{"D", "H", "Y"};
constexpr std::array<std::string_view, kSlugTestTypes.size()> kTestTypeNames{"Rising head ",
                                                                             "Falling head "};

template <typename Entry, std::size_t N>
std::string_view TextOf(const std::array<std::string_view, N>& texts, std::optional<Entry> entry) {
  // Checked first, because an empty optional has no index to look up. The returned view refers to
  // a string literal and stays valid after the call.
  if (!entry) throw Fault(FaultCode::kSubscriptOutOfRange);
  return texts[static_cast<std::size_t>(ListIndex(*entry))];
}

}  // namespace

std::string_view MeasurementMethodName(std::optional<MeasurementMethod> method) {
  return TextOf(kMethodNames, method);
}
std::string_view MeasurementMethodLetter(std::optional<MeasurementMethod> method) {
  return TextOf(kMethodLetters, method);
}
std::string_view SlugTestTypeName(std::optional<SlugTestType> test_type) {
  return TextOf(kTestTypeNames, test_type);
}

}  // namespace quenzo::model
