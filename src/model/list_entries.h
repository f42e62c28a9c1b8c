#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/list_index.h"

namespace quenzo::model {

// What a reading is: depth to water, head, or already the change in head.
enum class MeasurementMethod { kDepth, kHead, kChangeInHead };
enum class SlugTestType { kRisingHead, kFallingHead };

inline constexpr std::array kMeasurementMethods{MeasurementMethod::kDepth, MeasurementMethod::kHead,
                                                MeasurementMethod::kChangeInHead};
inline constexpr std::array kSlugTestTypes{SlugTestType::kRisingHead, SlugTestType::kFallingHead};

// The entry a list index names; none for kNoSelection or an index outside
// the list.
constexpr std::optional<MeasurementMethod> MeasurementMethodAt(int index) {
  return EntryAt(kMeasurementMethods, index);
}
constexpr std::optional<SlugTestType> SlugTestTypeAt(int index) {
  return EntryAt(kSlugTestTypes, index);
}

// The list entries as shown, trailing blank included ("D: Depth to
// Groundwater "); a list without a selection has none and raises the
// subscript-out-of-range fault.
std::string_view MeasurementMethodName(std::optional<MeasurementMethod> method);
// "D", "H" or "Y".
std::string_view MeasurementMethodLetter(std::optional<MeasurementMethod> method);
std::string_view SlugTestTypeName(std::optional<SlugTestType> test_type);

}  // namespace quenzo::model
