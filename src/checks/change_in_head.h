#pragma once

#include <string_view>

#include "model/outcome.h"
#include "model/recovery_table.h"

namespace quenzo::checks {

inline constexpr std::string_view kYWarning =
    "Y values <= 0 are present. This is OK, butY values <=0 cannot be used for parameter "
    "estimation. Y values <=0 near the start of the recovery data may indicate an error in the "
    "recovery data, an error in the specified Water Level Measurement method, or an error in the "
    "specified Slug Test Type.";

// +1 or -1, so that Y is positive while the water is still displaced from its
// static level.
int HeadSign(std::optional<model::MeasurementMethod> method,
             std::optional<model::SlugTestType> test_type);

// Completes every point of the table: Y and its text, weight 0, the time in
// seconds, Y in cm and ln(Y in cm); then the plot ranges. Flag 2 with
// kYWarning when some Y <= 0 (the points stay). A run-time fault (an overflow,
// a Y too large for single precision) comes back as flag 1 with its common
// fault message.
model::Outcome ComputeChangeInHead(model::RecoveryTable& table);

}  // namespace quenzo::checks
