#include "ai/NetworkLayout.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ai/Network.h"

namespace canvora {
namespace {

bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// At |sum| = 37 the power is e^-18.5 (or its inverse), under 2^-26.6: the double result then
// lies within 2^-25.6 of 1 or -1, inside the half step of a float there (2^-25) by far more
// than the few double roundings on the way, and only gets closer further out. So the floats
// beyond 37 need no scan; the scan walks inwards from there.
constexpr float ScanFrom = 37.0f;

// The last float, walking from `start` towards 0, that still activates to exactly `limit`.
float saturationEdge(float start, float limit)
{
  if (ActiveFunction(start) != limit) return std::numeric_limits<float>::infinity() * limit;
  float edge = start;
  for (float next = std::nextafter(edge, 0.0f); ActiveFunction(next) == limit; next = std::nextafter(edge, 0.0f))
    edge = next;
  return edge;
}

}  // namespace

void layOutNetwork(NetworkWeights& out, const GameRecord& r)
{
  for (int round = 1; round <= RoundCount; ++round) {
    LaidOutWeights& w = out.byRound[round];
    for (int h = 1; h <= HiddenCount; ++h) {
      const int unit = InputCount + h;
      for (int j = 1; j <= InputCount; ++j) w.input[j - 1][h - 1] = r.Weights[WhichCnxn(j, unit)][round];
      w.bias[h - 1] = r.Weights[WhichCnxn(0, unit)][round];
      w.output[h - 1] = r.Weights[WhichCnxn(unit, OutputCell)][round];
    }
    w.outputBias = r.Weights[WhichCnxn(0, OutputCell)][round];
  }
  activationBounds();  // pay for the scan here, at start-up, rather than in the first bid
}

bool laidOutFrom(const NetworkWeights& laid, const GameRecord& r, int round)
{
  const LaidOutWeights& w = laid.byRound[round];
  for (int h = 1; h <= HiddenCount; ++h) {
    const int unit = InputCount + h;
    for (int j = 1; j <= InputCount; ++j)
      if (!sameBits(w.input[j - 1][h - 1], r.Weights[WhichCnxn(j, unit)][round])) return false;
    if (!sameBits(w.bias[h - 1], r.Weights[WhichCnxn(0, unit)][round])) return false;
    if (!sameBits(w.output[h - 1], r.Weights[WhichCnxn(unit, OutputCell)][round])) return false;
  }
  return sameBits(w.outputBias, r.Weights[WhichCnxn(0, OutputCell)][round]);
}

const ActivationBounds& activationBounds()
{
  static const ActivationBounds bounds{saturationEdge(-ScanFrom, -1.0f), saturationEdge(ScanFrom, 1.0f)};
  return bounds;
}

}  // namespace canvora
