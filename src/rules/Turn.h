#pragma once
// Opening a seat's turn to sell.

#include "model/Game.h"

namespace canvora {

void HoldAnAuction(Game& g);
// A computer seller's pick from the n cards laid out in HandEval: the best score, drawn at
// random among equal scores; a double takes the seat's highest-numbered single of its
// artist along, and a double without one loses its score once before it may go up alone.
void chooseComputerLot(Game& g, int n);
// Lowers the hand size shown for a computer seat when it puts cards on the table.
void lowerShownHandCount(Game& g, int seat, int by);

}  // namespace canvora
