#pragma once
// The hint: what the search player would do in Doris's seat, with the figures that say why.

#include <optional>

#include "model/Game.h"
#include "model/HintFacts.h"
#include "players/SearchPlayer.h"

namespace canvora {

// The hint's playouts per candidate: what keeps a hint under a second on two cores.
constexpr int HintPlayouts = 128;

// None where Doris has nothing to decide. `g` is only read: the hint never changes the game.
std::optional<HintFacts> hintFor(const Game& g, SearchPlayer& search);

}  // namespace canvora
