#pragma once
// A game as the headless tools and the tests run it: started up with the shipped tables and
// a generator seeded 0, the computer seats handed over, the outside world scripted (message
// boxes answered from a queue, the editor recorded, a fixed clock).

#include <memory>

#include "model/Game.h"

namespace canvora {

std::unique_ptr<Game> headlessGame();

}  // namespace canvora
