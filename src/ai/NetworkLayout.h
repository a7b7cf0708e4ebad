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
// Constants of the arithmetic (the power in double, then the rounding to float), so they are
// written down rather than searched for at every start; the network tests find them again
// by walking the floats with hiddenActivation itself.
constexpr ActivationBounds activationBounds() { return {-0x1.205968p+5f, 0x1.205968p+5f}; }

}  // namespace canvora
