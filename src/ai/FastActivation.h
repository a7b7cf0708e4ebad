#pragma once
// The network's activations with an exponential of our own instead of the power, giving
// exactly the floats that hiddenActivation and outputActivation give (after the clamp at 500)
// for every sum: where the double result lies too close to a rounding boundary of single
// precision for its error bound, the written formula decides.

#include "model/NetworkWeights.h"

namespace canvora {

// out[h] = hiddenActivation(clampSum(sums[h])) for the HiddenCount hidden units, the units
// side by side in the widest vectors the processor has. Returns how many units needed the
// written formula.
int hiddenActivations(const float* sums, float* out);
// outputActivation(clampSum(sum)); `fellBack`, when given, tells whether the written formula decided.
float fastOutputActivation(float sum, bool* fellBack = nullptr);

}  // namespace canvora
