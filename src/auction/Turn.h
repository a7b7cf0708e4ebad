#pragma once
// Opening a seat's turn to sell.

#include "game/Game.h"

namespace canvora {

void HoldAnAuction(Game& g);

}  // namespace canvora
