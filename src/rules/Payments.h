#pragma once
// Every move of money in play. Nothing else writes Money, so the bank's net payments kept
// here account for all of it, and the consistency check can hold the seats to them.

#include "model/Game.h"

namespace canvora {

// The seats' money at New Game: StartMoney each, nothing paid by the bank yet.
void startMoney(Game& g);
// The lot on offer goes to `buyer` for `price`: the buyer pays the seller, or the bank when
// the seller buys its own lot. The purchase is recorded, and the sale noted in the auction log.
void paySale(Game& g, int buyer, int seller, int price);
// The bank buys a painting from `seat` at the round's end.
void bankPays(Game& g, int seat, int amount);

}  // namespace canvora
