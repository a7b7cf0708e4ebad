#pragma once
// Starting a game and its rounds, dealing, and passing over a seller without cards.

#include "model/Game.h"

namespace canvora {

void NewGame(Game& g);
void newround(Game& g);
void deal(Game& g, int WhichRound);
void SkipATurn(Game& g);

// The card a draw of m (1..k, k cards in the deck) deals: the first deck card at or after
// position m + s, s being the dealt cards among 1..m. Not uniform, and meant to be so.
int deckCardForDraw(const GameRecord& r, int m);

// Cards dealt to each seat at the start of round 1..4.
constexpr int cardsDealtInRound(int round) { return round == 1 ? 9 : (round == 2 || round == 3) ? 4 : 0; }

}  // namespace canvora
