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

inline ScriptedDialogs& dialogsOf(Game& g) { return static_cast<ScriptedDialogs&>(*g.dialogs); }

}  // namespace canvora::fixture
