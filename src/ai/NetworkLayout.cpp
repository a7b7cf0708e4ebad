/*
 * Copies the flat weight table r.Weights, numbered by weightNumber and kept per round, into each
 * round's LaidOutWeights, and checks a laid-out round against the table bit for bit. In the input
 * rows the weights of one input to all hidden units lie side by side.
 */
#include "ai/NetworkLayout.h"

#include <atomic>
#include <bit>
#include <cstdint>

#include "ai/Network.h"

namespace canvora {
namespace {

// Bits rather than values, so that 0 and -0 differ and a NaN matches itself.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void layOutNetwork(NetworkWeights& out, const GameRecord& r)
{
  // The counter is atomic and shared by all threads, so no two rounds, in any call or thread, ever
  // get the same stamp.
  static std::atomic<std::uint64_t> layingsOut{0};
  for (int round = 1; round <= RoundCount; ++round) {
    LaidOutWeights& w = out.byRound[round];
    w.stamp = ++layingsOut;
    for (int h = 1; h <= HiddenCount; ++h) {
      const int unit = InputCount + h;
      // Transposed to [input][unit], so the summing kernels load consecutive units with one copy.
      for (int j = 1; j <= InputCount; ++j) w.input[j - 1][h - 1] = r.Weights[weightNumber(j, unit)][round];
      w.bias[h - 1] = r.Weights[weightNumber(0, unit)][round];
      w.output[h - 1] = r.Weights[weightNumber(unit, OutputCell)][round];
    }
    w.outputBias = r.Weights[weightNumber(0, OutputCell)][round];
  }
}

bool laidOutFrom(const NetworkWeights& laid, const GameRecord& r, int round)
{
  const LaidOutWeights& w = laid.byRound[round];
  for (int h = 1; h <= HiddenCount; ++h) {
    const int unit = InputCount + h;
    for (int j = 1; j <= InputCount; ++j)
      if (!sameBits(w.input[j - 1][h - 1], r.Weights[weightNumber(j, unit)][round])) return false;
    if (!sameBits(w.bias[h - 1], r.Weights[weightNumber(0, unit)][round])) return false;
    if (!sameBits(w.output[h - 1], r.Weights[weightNumber(unit, OutputCell)][round])) return false;
  }
  return sameBits(w.outputBias, r.Weights[weightNumber(0, OutputCell)][round]);
}

}  // namespace canvora
