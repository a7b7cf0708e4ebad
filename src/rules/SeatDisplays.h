#pragma once
// Redraws the seat displays from the card codes and Doris's money.

#include "model/Game.h"

namespace canvora {

// Records what the seat displays show from now on: the hands' sizes, this round's
// purchases, Doris's hand and her money.
void updateSeatDisplays(Game& g);

}  // namespace canvora
