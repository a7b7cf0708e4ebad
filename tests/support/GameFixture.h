#pragma once
// A game with the shipped tables loaded and a generator seeded 0, as the driver runs it.

#include <memory>
#include <vector>

#include "game/Game.h"
#include "ui/Startup.h"

namespace canvora::fixture {

inline std::unique_ptr<Game> loadedGame()
{
  auto g = std::make_unique<Game>();
  startup(*g, false);
  return g;
}

// A loaded game in a given round with every card out of play and 100 for every seat, so
// each case places only the cards it talks about.
inline std::unique_ptr<Game> quietRound(int round)
{
  auto g = loadedGame();
  g->CardLoc.fill(Loc::OutOfPlay);
  g->CardLoc[0] = 0;
  g->Round = static_cast<Int>(round);
  for (int s = 1; s <= SeatCount; ++s) g->Money[s] = 100;
  return g;
}

// A hand as the evaluator lays it out: column k holds a card number and its score.
struct HandColumn {
  int card;
  float score;
};

inline void layOutHand(GameRecord& r, const std::vector<HandColumn>& columns)
{
  for (std::size_t k = 0; k < columns.size(); ++k) {
    r.HandEval[1][k + 1] = static_cast<float>(columns[k].card);
    r.HandEval[7][k + 1] = columns[k].score;
  }
}

inline ScriptedDialogs& dialogsOf(Game& g) { return static_cast<ScriptedDialogs&>(*g.dialogs); }

}  // namespace canvora::fixture
