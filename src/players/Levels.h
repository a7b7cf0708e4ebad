#pragma once
// The computer seats of each level Game > Opponents offers: the weight set they price with,
// and who sits there. Beginner, Standard and Expert are computer seats pricing with weaker
// or stronger sets; Master's seats price as Expert's and look ahead before every answer.

#include <cstdint>
#include <string>

#include "ai/BuiltInWeightSets.h"
#include "model/Game.h"
#include "players/SearchPlayer.h"

namespace canvora {

// The playouts per candidate of a Master seat: the most that keeps a computer turn within
// half a second at the 99th percentile on two cores (bench_search, searchingSeatTurn).
constexpr int MasterPlayouts = 8;

// How a Master seat searches; whoever seats one may add how it waits.
inline SearchOptions masterSearch() { return SearchOptions{.playouts = MasterPlayouts}; }

// Lays the level's weight set into the game, if another is laid, and hands seats 1..3 their
// players. A Master seat searches with `master`, seeded by `seed` and its seat, so that a
// game kept and brought back plays on alike.
void seatLevel(Game& g, Opponents level, std::uint64_t seed, const SearchOptions& master = masterSearch());

// The level's seats search.
constexpr bool looksAhead(Opponents level) { return level == Opponents::Master; }

// A seed from a game's id, for seatLevel.
std::uint64_t seedOfGameId(const std::string& gameId);

}  // namespace canvora
