#pragma once
// Playing a game on from one of Doris's decisions, on a table of the searcher's own: a copy
// of the game with the cards she cannot see dealt afresh and the sealed limits named anew,
// her move made, and the rest played by the autopilot in her seat and the computer seats in
// theirs. Many at once, on every core: each thread keeps its own table.

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "model/Game.h"
#include "model/ScriptedOutside.h"
#include "players/Autopilot.h"
#include "players/ReplaySeats.h"
#include "players/SearchMoves.h"

namespace canvora {

// A whole table for playouts: the computer seats, the autopilot for Doris, Yes/No boxes
// answered by whoever plays, and its own generator.
struct PlayoutTable {
  PlayoutTable();
  Game game;
  Autopilot doris;
  ScriptedDialogs* dialogs = nullptr;
  ReplaySeats seats{game};
};

// How a playout ended for the seat that looks ahead.
struct PlayoutResult {
  int margin = 0;     // its money less the best other seat's at the game's end
  int lotPrice = -1;  // what the first lot sold after her move went for; -1 when the round ended first
  int lotBuyer = 0;   // who bought it (the seller when it kept it)
};

// The same mixing of numbers everywhere a search draws a seed, so a choice replays.
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b);

// Lays `seen` (waiting on Doris) on the table as she may know it, the unseen cards dealt
// by `seed`. `seen` is only read.
void laySeen(PlayoutTable& t, const Game& seen, std::uint64_t seed);

// Makes `move` on a table laid by laySeen and plays the game to its end.
PlayoutResult playOn(PlayoutTable& t, const Move& move);

// Plays the handler of `point` again on the table up to the fork's question, makes the
// fork's move there on cards dealt afresh for its seat, and plays the game to its end. The
// margin is the fork's seat's.
PlayoutResult playOnFrom(PlayoutTable& t, const ReplayPoint& point, const SeatFork& fork);

// Runs jobs 0..count-1 over the threads, each on that thread's table; the caller's thread
// works too. Rethrows the first failure once all have stopped.
class PlayoutPool {
public:
  explicit PlayoutPool(int threads = 0);  // 0: one per core
  int threads() const { return static_cast<int>(tables_.size()); }
  void run(int count, const std::function<void(PlayoutTable&, int)>& job);

private:
  std::vector<std::unique_ptr<PlayoutTable>> tables_;
};

}  // namespace canvora
