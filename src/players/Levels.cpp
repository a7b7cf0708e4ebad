/*
 * Seats a level's computer players and draws seeds from game ids. seatLevel reloads weights only
 * when the game's hash names another set, hands every computer seat over afresh, and for a level
 * that looks ahead replaces each with its own seeded SearchPlayer.
 */
#include "players/Levels.h"

#include <memory>

#include "ai/BuiltInWeightSets.h"
#include "players/ComputerSeat.h"
#include "players/Playouts.h"

namespace canvora {

void seatLevel(Game& g, Opponents level, std::uint64_t seed, const SearchOptions& master)
{
  const WeightSet set = weightSetOf(level);
  if (weightSetWithHash(weightsHash(g)) != set) loadWeightSet(g, g.network, set);
  handOverComputerSeats(g);
  if (!looksAhead(level)) return;
  for (int seat = 1; seat < HumanSeat; ++seat) {
    auto player = std::make_unique<SearchPlayer>(master);
    player->newGame(mixSeed(seed, static_cast<std::uint64_t>(seat)));
    handOverSeat(g, seat, std::move(player));
  }
}

std::uint64_t seedOfGameId(const std::string& gameId)
{
  std::uint64_t seed = 0;
  // Each byte is mixed in order; an empty id gives 0.
  for (const char c : gameId) seed = mixSeed(seed, static_cast<unsigned char>(c));
  return seed;
}

}  // namespace canvora
