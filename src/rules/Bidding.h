#pragma once
// Opening the bidding on the lot: the panel, the computer seats' limits, and the part of
// the auction that comes before the human's turn.

#include "model/Game.h"

namespace canvora {

// Puts the lot up for auction: the panel, the computer seats' limits, the next seller's
// second look at its own, then openBidding.
// Requires: Round 1..4; AucCard the lot's card of seller CurSeller (1..4), SecondCard its
// double's partner or 0.
// Guarantees: Bids[1..3] the computer seats' limits, MaxBid the human's ceiling; play waits
// in AwaitingBid, HumanSetsPrice, or FixedPriceBought when a seat took a computer seller's
// fixed price before the human's turn.
void DoTheBid(Game& g);
// Plays the part of the auction before the human's turn, with the limits already in Bids.
void openBidding(Game& g);

}  // namespace canvora
