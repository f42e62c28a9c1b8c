#pragma once

#include <string_view>

namespace quenzo::model {

// What a reading is: depth to water, head, or already the change in head.
enum MeasurementMethod : int { kDepth = 0, kHead = 1, kChangeInHead = 2 };
inline constexpr int kMeasurementMethodCount = 3;

enum SlugTestType : int { kRisingHead = 0, kFallingHead = 1 };
inline constexpr int kSlugTestTypeCount = 2;

// The list entries as shown, trailing blank included ("D: Depth to
// Groundwater "); a subscript-out-of-range fault outside the list.
std::string_view MeasurementMethodName(int index);
// "D", "H" or "Y".
std::string_view MeasurementMethodLetter(int index);
std::string_view SlugTestTypeName(int index);

}  // namespace quenzo::model
