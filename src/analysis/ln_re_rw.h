#pragma once

#include <optional>

namespace quenzo::analysis {

// ln((H - Lw)/rw) of a partially penetrating well, none for a fully
// penetrating one (H and Lw less than 0.001 cm apart). Lengths in cm.
std::optional<double> AquiferLnTerm(double h, double lw, double rw);

// The geometry factor ln(Re/rw) of a partially or a fully penetrating well.
// All lengths in cm. ln((H - Lw)/rw) is used as computed, or at most
// `ln_limit` when one is given. Raises the fault of the failing step:
// division by zero (Lw equal to rw makes ln(Lw/rw) 0), the logarithm of a
// non-positive number, overflow.
double ComputeLnReRw(double h, double le, double lw, double rw, double a, double b, double c,
                     std::optional<double> ln_limit = std::nullopt);

}  // namespace quenzo::analysis
