#pragma once
// Situations the network was asked about in whole autoplayed games, each labelled with what
// a painting of its artist paid at the end of that round.

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "ai/NetworkLayout.h"
#include "model/RuleNumbers.h"

namespace canvora::train {

// What every payout is a multiple of.
constexpr int PayoutUnit = [] {
  int unit = 0;
  for (int place = 1; place <= PaidPlaces; ++place) unit = std::gcd(unit, PayoutOfPlace[place]);
  return unit;
}();
// Every input is a whole multiple of 1 / InputScale (the value inputs are sums of payouts
// over first place's payout, the rank differences halves) well inside plus or minus 21, so
// InputScale times it fits a byte exactly.
constexpr float InputScale = static_cast<float>(std::lcm(FirstPlacePayout / PayoutUnit, 2));
static_assert(21 * InputScale <= 127);

struct Situation {
  std::array<std::int8_t, InputCount> inputs;  // networkCells[1..95] x InputScale
  std::uint8_t round;
  bool bidding;           // a limit for a lot on offer, not the card evaluator's estimate
  std::int16_t topValue;  // first place's payout + what the artist earned in earlier rounds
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
