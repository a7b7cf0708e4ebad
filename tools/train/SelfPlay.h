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
  // A set some computer seats play instead, a different mix of seats every game; none
  // for pure self-play.
  const NetworkWeights* opponents = nullptr;
  // Seat 4 taken in turn by every player of the ladder (the autopilot on `weights`),
  // instead of the autopilot alone.
  bool ladder = false;
};

// Plays games firstSeed, firstSeed + 1, ... with every seat on `weights` but those the
// options give to others. The games and their order do not depend on the thread count.
std::vector<Situation> playAndCollect(const NetworkWeights& weights, const SelfPlayOptions& options);

}  // namespace canvora::train
