#pragma once
// The counts the rules take over the location codes.

#include <array>

#include "model/GameRecord.h"

namespace canvora {

// Cards held by any seat (codes 1..4).
int cardsInAllHands(const GameRecord& r);
// Cards held by one seat.
int cardsInHand(const GameRecord& r, int seat);
// Paintings of each artist sold this round (codes 5..8), by artist 1..5.
std::array<int, 6> soldCount(const GameRecord& r);

}  // namespace canvora
