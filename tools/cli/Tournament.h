#pragma once
// Whole autoplayed games in which every seat, the autopilot of seat 4 included, prices
// with a weight set of its own; wins and money per seat with 95% confidence intervals.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "OptionReader.h"

namespace canvora::cli {

struct TournamentOptions {
  long games = 1000;
  std::uint64_t seed = 1;
  // By seat 1..4: "shipped" (or empty) for the tables built into the game, else a folder
  // that holds Text1.txt .. Text4.txt.
  std::array<std::string, 5> sets{"", "shipped", "shipped", "shipped", "shipped"};
  // Who plays seat 4: one of SeatPlayerNames or the search player. Only the autopilot and the
  // search player's playouts price with seat 4's set.
  std::string human = "autopilot";
  // Who plays seats 1..3: the computer seat, one of SeatPlayerNames or the search player.
  // Slot 0 is unused.
  std::array<std::string, 4> players{"", "computer", "computer", "computer"};
  int budget = 32;  // the search player's playouts per candidate
  int threads = 1;  // the command's default is all cores
};

// Throws ScriptError when a folder lacks a full table or the human is no known player. A tie counts as a win for every
// seat in it, as the game's own text names them all.
nlohmann::ordered_json tournament(const TournamentOptions& options);
// The options of `tournament`, read into `options`.
OptionReader tournamentOptions(TournamentOptions& options);
// `tournament --games N --seed S [--seat1 SET] .. [--seat4 SET] [--all SET] [--human NAME]
// [--player1 NAME] .. [--player3 NAME] [--budget N]`; `--human ladder` plays the games once for
// every player of seat 4, one report a line.
int tournamentCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace canvora::cli
