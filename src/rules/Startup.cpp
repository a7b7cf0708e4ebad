/*
 * Seeds the generator from the time of day when asked, then loads the shipped tables.
 */
#include "rules/Startup.h"

#include <bit>

#include "ai/DataBundles.h"

namespace canvora {

void startup(Game& g, bool seedFromClock)
{
  if (seedFromClock) g.random->seed(std::bit_cast<std::uint32_t>(g.clock->secondsSinceMidnight()));
  loadShippedTables(g, g.network);
}

}  // namespace canvora
