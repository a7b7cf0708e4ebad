#pragma once
// Where a computer seat thinks: a table of its own, laid from the game as its seat sees it
// whenever the rules ask it a choice. The cards it cannot see lie in a fixed order among
// their places, the limits other seats named are hidden but where the rules show them to
// the next seller, and its draws come from the game's generator, since a move's draw is
// part of play. Whatever its thinking writes stays on its table; the game takes back only
// what the rules read of it: the network's last output and the count of evaluations.

#include "model/Game.h"

namespace canvora {

enum class SeatQuestion { Offer, Completion, Limit, NextSellersLimit, FixedPrice };

// The seat's table, laid afresh for the question.
Game& thinkingTable(Game& g, int seat, SeatQuestion question);
// After the answer: what the rules read of the seat's thinking comes back to the game.
void keepWhatTheRulesRead(Game& g, const Game& table);

}  // namespace canvora
