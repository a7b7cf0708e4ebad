#pragma once
// Opening the bidding on the lot: the panel, the computer seats' limits, and the part of
// the auction that comes before the human's turn.

#include <array>
#include <optional>

#include "model/Game.h"

namespace canvora {

void DoTheBid(Game& g);
// Plays the part of the auction before the human's turn, with the limits already in Bids.
void openBidding(Game& g);

// Lowers the next seller's limit when that computer seat is expected to end the round
// with its own next painting. Leaves every card of the lot with its old code.
void capNextSellersLimit(Game& g);
// The value the lot is foreseen to have at the round's end when the hand laid out in
// HandEval (n columns) holds a top-scored card that would end the round; none otherwise.
// count: paintings bought this round by artist, the lot included.
std::optional<int> foreseenLotValue(const GameRecord& r, int n, const std::array<double, 6>& count, int lotArtist);

}  // namespace canvora
