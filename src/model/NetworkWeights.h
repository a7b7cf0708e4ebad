#pragma once
// The weight sets rearranged for the forward pass: for every input, the weights into the
// 40 hidden units lie next to each other, so the units are summed side by side. A copy of
// the record's Weights that the game carries; the computer players lay it out and read it.

#include <array>
#include <cstdint>

#include "model/GameRecord.h"

namespace canvora {

constexpr int InputCount = 95;
constexpr int HiddenCount = 40;
constexpr int FirstHidden = InputCount + 1;  // network cell of hidden unit 1
constexpr int OutputCell = NetworkCellCount;
static_assert(InputCount + HiddenCount + 1 == NetworkCellCount);
static_assert(HiddenCount * InputCount + 2 * HiddenCount + 1 == WeightCount);

struct LaidOutWeights {
  alignas(32) std::array<std::array<float, HiddenCount>, InputCount> input{};  // [input j - 1][unit h - 1]
  alignas(32) std::array<float, HiddenCount> bias{};
  std::array<float, HiddenCount> output{};
  float outputBias = 0;
  // Which laying-out wrote these weights, unique in the process (0 for none): kept answers of
  // the network name the weights that gave them by it.
  std::uint64_t stamp = 0;
};

struct NetworkWeights {
  // By round; round 0 stays all zero, as Weights(i, 0) does.
  std::array<LaidOutWeights, RoundCount + 1> byRound{};
};

}  // namespace canvora
