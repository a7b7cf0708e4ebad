#pragma once
// A game's play copied onto another table, for a look ahead that must never touch the game
// it looks from: the record, the money's tally and purchases, the winners. The copy prices
// with the weights of the game it came from (not owned: that game must outlive the copy's
// use), keeps its own outside world, players and generator, and starts an empty log.

#include "model/Game.h"

namespace canvora {

void copyPlayInto(Game& to, const Game& from);

// Every field of the record but the weights, which nothing reads once laid out.
void copyRecordButWeights(GameRecord& to, const GameRecord& from);

}  // namespace canvora
