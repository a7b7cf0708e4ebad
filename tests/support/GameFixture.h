#pragma once
// A game with the shipped tables loaded and a generator seeded 0, as the driver runs it.

#include <memory>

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

inline ScriptedDialogs& dialogsOf(Game& g) { return static_cast<ScriptedDialogs&>(*g.dialogs); }

}  // namespace canvora::fixture
