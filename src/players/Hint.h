#pragma once
// The hint: what the search player would do in Doris's seat, with the figures that say why.

#include <optional>

#include "model/Game.h"
#include "model/HintFacts.h"
#include "players/SearchPlayer.h"

namespace canvora {

// The hint's playouts per candidate: what keeps a hint under a second on two cores, with room
// to spare (bench_search, hintTime: 128 came to 0.94 s at the 99th percentile).
constexpr int HintPlayouts = 96;

// None where Doris has nothing to decide. `g` is only read: the hint never changes the game.
std::optional<HintFacts> hintFor(const Game& g, SearchPlayer& search);

}  // namespace canvora
