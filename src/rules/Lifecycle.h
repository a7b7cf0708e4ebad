#pragma once
// Starting a game and its rounds, dealing, and passing over a seller without cards.

#include "model/Game.h"
#include "model/RuleNumbers.h"

namespace canvora {

// A new game: every card in the deck, no values, logs or history, the starting money, a
// seller drawn, then the first round.
// Requires: the tables loaded and the outside world and seats handed over (startup).
// Guarantees: Round 1; play waits in the first turn's state (the turn states, ARCHITECTURE.md).
void NewGame(Game& g);
// A round: the next seller, the last round's purchases and ended lots out of play, the
// round's cards dealt, the first turn, the table drawn.
// Requires: Round 1..4 the round to start; its first seller is the seat after CurSeller.
// Guarantees: play waits in a turn state of the new round (or the next, or the game's end,
// when no seat can sell).
void newround(Game& g);
// Deals cardsDealtInRound(WhichRound) cards to each seat, seat 1 first, while the deck lasts.
void deal(Game& g, int WhichRound);
// Passes the turn of a seller with nothing to sell: to the next seller while any hand holds
// a card, else the round ends (EndOfRound).
void SkipATurn(Game& g);

// The card a draw of m (1..k, k cards in the deck) deals: the first deck card at or after
// position m + s, s being the dealt cards among 1..m. Not uniform, and meant to be so.
int deckCardForDraw(const GameRecord& r, int m);

// Cards dealt to each seat at the start of round 1..4.
constexpr int cardsDealtInRound(int round) { return round >= 1 && round <= RoundCount ? DealOfRound[round] : 0; }

}  // namespace canvora
