#pragma once
// The account of every sale, seat by seat and round by round, and the history of the game.

#include "model/Game.h"

namespace canvora {

// A lot of artist `artist` (`pair`: a double with its second painting) went from Seller to
// Buyer for Price; seat 0 is the bank. Both seats' accounts of the round note it.
void UpdateHistory(Game& g, int Buyer, int Seller, int Price, int artist, bool pair);
// Adds one entry to a seat's account of the current round.
void addToRoundLog(Game& g, int seat, const LedgerEntry& entry);
// Empties the history and notes when the game began.
void startHistory(Game& g);
// Every seat's account of rounds 1..4 goes into the history.
void writeRoundLogsToHistory(Game& g);
// The winners close the history.
void closeHistory(Game& g, const std::array<bool, SeatCount + 1>& winners);
// The Confirm button after the game: shows or hides the history.
void toggleHistory(Game& g);

}  // namespace canvora
