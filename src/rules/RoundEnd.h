#pragma once
// Valuing a round and naming the winner.

#include "model/Game.h"

namespace canvora {

void EndOfRound(Game& g);
void EndOfGame(Game& g);

}  // namespace canvora
