#pragma once
// The computer seats of a playout table that plays a handler again: up to the question a
// look ahead weighs, each seat gives the answer it gave in play; at that question the cards
// the asked seat cannot see are dealt afresh and the look ahead's move is made; from then on
// every seat plays as a computer seat. Outside a replay they are plain computer seats.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "model/Game.h"
#include "model/ReplayPoint.h"
#include "players/ComputerSeat.h"

namespace canvora {

// Where a look ahead from seat 1..3 leaves the answers given in play.
struct SeatFork {
  int seat = 0;
  std::size_t at = 0;  // the index, among the replay point's answers, of the seat's question
  SeatAnswer move;     // what it answers there
  std::uint64_t seed = 0;
};

class ReplaySeats {
public:
  explicit ReplaySeats(Game& table) : table_(table) {}
  void follow(const ReplayPoint& point, const SeatFork& fork);
  void stop() { point_ = nullptr; }
  bool forked() const { return forked_; }
  // The seat's answer to the call: given in play, the fork's move, or the computer seat's.
  SeatAnswer answer(int seat, SeatCall call, SeatAnswer (*base)(ComputerSeat&, Game&, int, int), Game& asked,
                    int limit = 0);

private:
  void fork();

  Game& table_;
  ComputerSeat base_;
  const ReplayPoint* point_ = nullptr;
  SeatFork fork_;
  std::size_t next_ = 0;
  bool forked_ = false;
};

// Seats 1..3 of `table` play through `seats`.
void handOverReplaySeats(Game& table, ReplaySeats& seats);

// At a question of `seat` in a replayed handler: the cards it cannot see dealt afresh by
// `random`, the others' thinking forgotten, and the limits other seats named for this lot
// (`before`: the answers given since the handler began) named again on the new deal.
void dealForSeat(Game& g, int seat, SeatCall call, std::span<const SeatAnswer> before);

}  // namespace canvora
