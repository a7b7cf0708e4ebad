#pragma once
// The limits the computer seats named for the lot on offer are sealed: Doris learns of them
// only what their bids, passes and refusals at the table showed. A look ahead from her seat
// names them anew on its copy, as the seats would with the hands it dealt them, then holds
// each to what the table showed.

#include "model/AuctionLogEntries.h"
#include "model/Game.h"

namespace canvora {

// On a copy waiting for Doris's price or her bid: asks seats 1..3 their limits as the rules
// do when the lot goes up, then holds them to this lot's entries of `log` (the game's own).
// Any other state keeps the copy as it is.
void renameLimits(Game& copy, const AuctionLog& log);

}  // namespace canvora
