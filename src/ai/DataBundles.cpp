/*
 * Decides which bundle holds a table from two fixed name lists, and loads the shipped tables from
 * them. The first bundle gives rounds 1 and 2 and the play parameters, the second rounds 3 and 4;
 * the network is laid out once all four rounds are in.
 */
#include "ai/DataBundles.h"

#include <algorithm>
#include <array>

#include "ai/EmbeddedTables.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"

namespace canvora {
namespace {
constexpr std::array<std::string_view, 4> FirstBundle = {"Text1", "Text2", "Text5", "Text6"};
constexpr std::array<std::string_view, 2> SecondBundle = {"Text3", "Text4"};
}  // namespace

std::string_view DataBundle::table(std::string_view name) const
{
  // Any bundle number other than 1 or 2 holds nothing.
  const bool held = number == 1 ? std::ranges::find(FirstBundle, name) != FirstBundle.end()
                                : number == 2 && std::ranges::find(SecondBundle, name) != SecondBundle.end();
  return held ? embeddedTable(name) : std::string_view{};
}

DataBundle openDataBundle(int number) { return DataBundle{number}; }

void loadShippedTables(GameRecord& r, NetworkWeights& network)
{
  {
    const DataBundle first = openDataBundle(1);
    // Every seat starts on parameter set and row 1, before the play parameters load.
    for (int s = 1; s <= SeatCount; ++s) r.ParamSet[s] = r.ParamRow[s] = 1;
    loadWeightTable(r, 1, first.table("Text1"));
    loadWeightTable(r, 2, first.table("Text2"));
    loadPlayParamA(r, first.table("Text5"));
    loadPlayParamB(r, first.table("Text6"));
  }
  {
    const DataBundle second = openDataBundle(2);
    loadWeightTable(r, 3, second.table("Text3"));
    loadWeightTable(r, 4, second.table("Text4"));
  }
  // Laid out only after all four rounds' weights are read.
  layOutNetwork(network, r);
}

}  // namespace canvora
