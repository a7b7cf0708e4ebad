#pragma once
// Small situations for the computer players' tests: a loaded game in a given round with
// every card out of play, so each case places only the cards it talks about.

#include <memory>
#include <vector>

#include "model/Catalogue.h"
#include "support/GameFixture.h"

namespace canvora::fixture {

// The cards of an artist and auction kind, in ascending number.
inline std::vector<int> cardsOf(int artistNumber, AuctionKind kind)
{
  std::vector<int> cards;
  for (int n = 1; n <= CardCount; ++n)
    if (artist(n) == artistNumber && auctionKindOf(n) == kind) cards.push_back(n);
  return cards;
}

// Gives the next `count` cards of artist and kind that are still out of play the location `code`.
inline void put(GameRecord& r, int artistNumber, AuctionKind kind, int count, Int code)
{
  for (int n : cardsOf(artistNumber, kind)) {
    if (count == 0) return;
    if (r.CardLoc[n] != Loc::OutOfPlay) continue;
    r.CardLoc[n] = code;
    --count;
  }
}

// Marks `count` paintings of an artist as bought this round by `seat`: singles from the
// artist's last card down, then doubles, so that cardsOf(...)[0] stays free for a hand.
inline void bought(GameRecord& r, int artistNumber, int count, int seat)
{
  for (const bool doubles : {false, true})
    for (int n = CardCount; n >= 1 && count > 0; --n) {
      if (artist(n) != artistNumber || (auctionKindOf(n) == AuctionKind::Double) != doubles) continue;
      if (r.CardLoc[n] != Loc::OutOfPlay) continue;
      r.CardLoc[n] = Loc::boughtBy(seat);
      --count;
    }
}

}  // namespace canvora::fixture
