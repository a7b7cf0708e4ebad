#pragma once
// Opening a seat's turn to sell.

#include "model/Game.h"

namespace canvora {

void HoldAnAuction(Game& g);
// Lowers the hand size shown for a computer seat when it puts cards on the table.
void lowerShownHandCount(Game& g, int seat, int by);

}  // namespace canvora
