#pragma once
// Settling an auction once the human has answered: the buyer and the price by kind.

#include "model/Game.h"

namespace canvora {

// Confirm in HumanSetsPrice: the human's fixed price, the bid box, is offered round the table.
// Guarantees: the first computer seat whose limit reaches it buys, or else the human buys the
// lot itself; paid and logged; play waits in FixedPriceBought. A price above the human's
// money is refused with a message, and play stays in HumanSetsPrice.
void takeHumansFixedPrice(Game& g);
// Confirm in AwaitingBid: settles the running auction, or lets an open-auction leader outbid the human.
// Requires: the human's bid (or 0 for a pass) in the bid box, the computer seats' limits in Bids.
// Guarantees: the lot paid for, logged and coded as the buyer's; play waits in Settled. When
// the open auction's leader outbids the human instead, play stays in AwaitingBid.
void settleAuction(Game& g);

}  // namespace canvora
