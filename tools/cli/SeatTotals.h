#pragma once
// What simulate and tournament both read of a game's end, and its sums over many games.

#include <array>

#include "model/Game.h"

namespace canvora::cli {

struct SeatResult {
  bool finished = false;
  std::array<bool, 5> won{};  // the winner and every seat tied with it
  std::array<Int, 5> money{};
};

inline SeatResult seatResultOf(const Game& g, bool finished)
{
  SeatResult r;
  r.finished = finished;
  for (int s = 1; s <= SeatCount; ++s) {
    r.won[s] = g.winners[s];
    r.money[s] = g.Money[s];
  }
  return r;
}

// Summed in game order, so a report reads the same for any number of threads.
struct SeatTotals {
  long unfinished = 0;
  std::array<long, 5> wins{};
  std::array<double, 5> moneySum{}, moneySquares{};

  void add(const SeatResult& r)
  {
    if (!r.finished) ++unfinished;
    for (int s = 1; s <= SeatCount; ++s) {
      wins[s] += r.won[s];
      moneySum[s] += r.money[s];
      moneySquares[s] += static_cast<double>(r.money[s]) * r.money[s];
    }
  }
};

}  // namespace canvora::cli
