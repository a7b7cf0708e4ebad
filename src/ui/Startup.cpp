/*
 * Prepares a game at launch: it may seed the random source from the clock, sets each seat's
 * parameter set and row to 1, and loads four weight tables and two play-parameter tables from two
 * data bundles.
 */
#include "ui/Startup.h"

#include <bit>

#include "ai/DataBundles.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"

namespace canvora {

void startup(Game& g, bool seedFromClock)
{
  if (seedFromClock) g.random->seed(std::bit_cast<std::uint32_t>(g.clock->secondsSinceMidnight()));
  {
    const DataBundle first = openDataBundle(1);
    for (int s = 1; s <= SeatCount; ++s) g.ParamSet[s] = g.ParamRow[s] = 1;
    loadWeightTable(g, 1, first.table("Text1"));
    loadWeightTable(g, 2, first.table("Text2"));
    loadPlayParamA(g, first.table("Text5"));
    loadPlayParamB(g, first.table("Text6"));
  }
  {
    const DataBundle second = openDataBundle(2);
    loadWeightTable(g, 3, second.table("Text3"));
    loadWeightTable(g, 4, second.table("Text4"));
  }
  // Runs last, because the layout reads the weights loaded above.
  layOutNetwork(g.network, g);
}

}  // namespace canvora
