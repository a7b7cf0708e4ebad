#pragma once
// A game kept as text: the record, the random generator's place and what the rules noted
// of the purchases, the winners and the auction log, as JSON with a format number. The board is not kept: it
// is drawn from the record. The weight and play-parameter tables are not kept either: they
// are named by a hash of their contents, and loading selects the built-in set of that name.

#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"

namespace canvora {

// The newest format this game writes; it reads every format from 1 up to it. Format 2 adds
// "gameId" (empty in a format 1 save), format 3 "auctionLog" (empty before), format 4 what
// ended each round in its "roundEnds" entry (untold before), format 5 the seats' accounts and
// the history as entries (their English words before), format 6 the auction panel's lines,
// the Confirm button's caption and the bid box as facts (their words before), format 7 the
// last network output named apart (the output cell before), format 8 the level of the
// computer seats, "opponents" (told by the weight set before, which cannot tell Master).
constexpr int SavedGameFormat = 8;

// The game as a kept game's text. Throws std::logic_error for a game whose random numbers
// are scripted, which cannot be kept.
std::string savedGameText(const Game& g);

// All a kept game holds, copied out of the game, so that its text can be made elsewhere
// (the window makes it on its writing thread) while play goes on.
struct GameSnapshot {
  GameRecord record;
  std::vector<Purchase> purchases;
  std::array<bool, SeatCount + 1> winners{};
  std::string gameId;
  std::string opponents;
  AuctionLog auctionLog;
  std::uint64_t random = 0;
};
// Throws std::logic_error as savedGameText does.
GameSnapshot snapshotOf(const Game& g);
std::string savedGameText(const GameSnapshot& g);

// Replaces the game with the kept game `text` and draws the board from it. Returns empty on
// success; otherwise one line naming what is wrong, and the game is exactly as it was.
std::string loadSavedGame(Game& g, std::string_view text);

}  // namespace canvora
