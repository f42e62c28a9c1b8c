#pragma once

namespace quenzo::analysis {

// The geometry factor ln(Re/rw) of a partially penetrating well, or of a
// fully penetrating one when H and Lw differ by less than 0.001 cm. All
// lengths in cm. ln((H - Lw)/rw) is used as computed, with no upper limit.
// Raises the fault of the failing step: division by zero (Lw equal to rw
// makes ln(Lw/rw) 0), the logarithm of a non-positive number, overflow.
double ComputeLnReRw(double h, double le, double lw, double rw, double a, double b, double c);

}  // namespace quenzo::analysis
