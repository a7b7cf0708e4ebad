#pragma once
// Redraws the seat displays from the card codes and Doris's money.

#include "model/Game.h"

namespace canvora {

void setupboard(Game& g);

}  // namespace canvora
