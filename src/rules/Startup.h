#pragma once
// What runs once when the main window is created, before it is first shown.

#include "model/Game.h"

namespace canvora {

// Seeds the generator from the time of day unless seedFromClock is false, then loads the
// weight and play-parameter tables in the order of the data bundles.
void startup(Game& g, bool seedFromClock = true);

}  // namespace canvora
