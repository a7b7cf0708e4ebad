#pragma once
// Opening the bidding on the lot: the panel, the computer seats' limits, and the part of
// the auction that comes before the human's turn.

#include "model/Game.h"

namespace canvora {

void DoTheBid(Game& g);
// Plays the part of the auction before the human's turn, with the limits already in Bids.
void openBidding(Game& g);

}  // namespace canvora
