#pragma once
// A game copied whole to be weighed on another thread while play goes on: the record, the
// log, its own weights and a scripted outside world, nothing shared with the game it came
// from. The hint is searched on one.

#include <memory>

#include "model/Game.h"

namespace canvora {

std::unique_ptr<Game> copyToWeigh(const Game& g);

}  // namespace canvora
