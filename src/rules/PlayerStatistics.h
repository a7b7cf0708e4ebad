#pragma once
// The human player's own record over many games: per level of opponents and in all, games
// finished, won and abandoned, places, money and winning streaks. Kept by the window in a
// file of its own; the game's play never reads it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ai/BuiltInWeightSets.h"
#include "model/Game.h"

namespace canvora {

struct LevelStatistics {
  long finished = 0;
  long won = 0;        // a shared first place counts
  long wonShared = 0;  // of those, shared with another seat
  long abandoned = 0;
  long moneySum = 0;  // final money over the finished games
  long bestMoney = 0;
  std::array<long, SeatCount + 1> places{};  // [1..4]: how often Doris came so
  long currentStreak = 0, longestStreak = 0;
  // Of the finished games, those in which the player asked for a hint, and of those the won.
  long finishedWithHints = 0, wonWithHints = 0;

  bool operator==(const LevelStatistics&) const = default;
};

struct PlayerStatistics {
  std::array<LevelStatistics, std::size(AllOpponents)> byLevel{};
  LevelStatistics all;
  // The last games counted, latest last, so that one finished twice (the window killed
  // between counting it and dropping it) counts once. Only the latest can come back.
  std::vector<std::string> countedGames;
  static constexpr std::size_t CountedGamesKept = 64;
  // The games in progress in which the player has seen a hint, by id, so that the kept game
  // itself holds nothing of it; a finished game is taken off when it is counted.
  std::vector<std::string> hintedGames;

  LevelStatistics& level(Opponents o) { return byLevel[static_cast<std::size_t>(o)]; }
  const LevelStatistics& level(Opponents o) const { return byLevel[static_cast<std::size_t>(o)]; }
  bool operator==(const PlayerStatistics&) const = default;
};

// How Doris ended a finished game: tied seats share the better place.
struct Outcome {
  int place = 0;        // 1..4
  bool won = false;     // first, alone or shared
  bool shared = false;  // another seat has the same money
  int money = 0;
};
Outcome outcomeOf(const Game& g, int seat = HumanSeat);

// "Axel came 1st with 560, you came 2nd with 466, ..." for a finished game: the seats by
// place, first to last, tied seats sharing the better place.
std::string placingsText(const Game& g);

// The player has seen a hint in the game of that id; false when it was noted before (or the
// game has no id).
bool noteHinted(PlayerStatistics& s, const std::string& gameId);
// Counts a finished game once by its id, with hints if noteHinted named it; false when the id
// was counted before.
bool countFinished(PlayerStatistics& s, Opponents level, const Outcome& outcome, const std::string& gameId);
// An abandoned game is not won and ends a winning streak.
void countAbandoned(PlayerStatistics& s, Opponents level);

// The statistics as JSON with a format number, and back: empty on success, otherwise one
// line naming what is wrong (the statistics are then left as they were).
// Format 2 adds the games with hints (none in format 1).
constexpr int StatisticsFormat = 2;
std::string statisticsText(const PlayerStatistics& s);
std::string readStatistics(std::string_view text, PlayerStatistics& s);

}  // namespace canvora
