#pragma once
// Settling an auction once the human has answered: the buyer and the price by kind.

#include "model/Game.h"

namespace canvora {

// Confirm in HumanSetsPrice: the human's fixed price is offered round the table.
void takeHumansFixedPrice(Game& g);
// Confirm in AwaitingBid: settles the running auction, or lets an open-auction leader outbid the human.
void settleAuction(Game& g);

}  // namespace canvora
