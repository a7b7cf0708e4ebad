#pragma once
// Opening a seat's turn to sell.

#include "model/Game.h"

namespace canvora {

// The turn of seat CurSeller (5 wraps round to 1). The human is asked for a painting; a
// computer seat's offer goes up for auction (DoTheBid), round the table as a lone double
// (NeedASecondCard), or ends the round as its artist's fifth (EndOfRound); a seat with
// nothing to offer passes (SkipATurn).
// Requires: Round 1..4, CurSeller 1..5; the last lot done with (the turn clears AucCard,
// SecondCard, amountKeptOnPass and the bid box).
// Guarantees: play waits in a turn state, with AucCard and SecondCard naming the lot on
// offer, if any.
void HoldAnAuction(Game& g);
// Lowers the hand size shown for a computer seat when it puts cards on the table.
void lowerShownHandCount(Game& g, int seat, int by);

}  // namespace canvora
