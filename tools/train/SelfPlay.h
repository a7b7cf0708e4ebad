#pragma once
// Situations the network was asked about in whole autoplayed games, each labelled with what
// a painting of its artist paid at the end of that round.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/NetworkLayout.h"

namespace canvora::train {

// Every input is a multiple of 1/6 (thirds of the value inputs, halves of the rank
// differences) well inside plus or minus 21, so six times it fits a byte exactly.
constexpr float InputScale = 6.0f;

struct Situation {
  std::array<std::int8_t, InputCount> inputs;  // Neuron(1..95) x InputScale
  std::uint8_t round;
  bool bidding;           // a limit for a lot on offer, not the card evaluator's estimate
  std::int16_t topValue;  // 30 + what the artist earned in earlier rounds
  std::int16_t payout;    // per painting: the artist's running total if valued this round, else 0
};

struct SelfPlayOptions {
  long games = 2000;
  std::uint64_t firstSeed = 1;
  int threads = 2;
};

// Plays games firstSeed, firstSeed + 1, ... with every seat on `weights`.
std::vector<Situation> playAndCollect(const NetworkWeights& weights, const SelfPlayOptions& options);

}  // namespace canvora::train
