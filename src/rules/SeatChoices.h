#pragma once
// The choices of the computer seats 1..3, asked of the players handed to them. Each answer
// is held to what the seat may do; one it may not fails, naming the seat and the choice.

#include "model/Game.h"

namespace canvora {

// The seat's lot on its turn to sell; a double's second card is asked for when the offer
// leaves it open, and a double taken back is offered anew. card 0: the seat holds nothing;
// second is always set.
Offer askOffer(Game& g, int seat);
// A single of the lone double's artist from the seat's hand, or 0.
int askCompletion(Game& g, int seat);
int askLimit(Game& g, int seat);
int askNextSellersLimit(Game& g, int seat, int limit);
int askFixedPrice(Game& g, int seat);

}  // namespace canvora
