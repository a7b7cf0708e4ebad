#pragma once
// Laying the weight tables out for the forward pass, and the activation's saturation bounds.

#include <array>

#include "model/NetworkWeights.h"

namespace canvora {

// Rebuilds every round from r.Weights; needed again whenever Weights is written.
void layOutNetwork(NetworkWeights& out, const GameRecord& r);
// Whether round `round` of `laid` holds exactly r.Weights(., round).
bool laidOutFrom(const NetworkWeights& laid, const GameRecord& r, int round);

// Beyond these sums a hidden unit's activation is exactly 1 (at or above `saturatedAbove`)
// or -1 (at or below `saturatedBelow`) in single precision.
struct ActivationBounds {
  float saturatedBelow;
  float saturatedAbove;
};
// Found once, on first use, by scanning the floats with ActiveFunction itself.
const ActivationBounds& activationBounds();

}  // namespace canvora
