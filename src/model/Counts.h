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

// Artists 1..5 by paintings counted, most first, a tie going to the lower artist number;
// [0] unused. The one ranking of artists: the round's end values by it, and the next
// seller's foresight, the standing and the input encoding look ahead with it.
// An insertion sort, stable, and with five artists cheaper than a library sort's buffer;
// inline, as the input encoding ranks at every network run.
inline std::array<int, 6> rankArtists(const std::array<int, 6>& paintings)
{
  std::array<int, 6> order{};
  for (int a = 1; a <= ArtistCount; ++a) {
    int k = a;
    for (; k > 1 && paintings[order[k - 1]] < paintings[a]; --k) order[k] = order[k - 1];
    order[k] = a;
  }
  return order;
}

}  // namespace canvora
