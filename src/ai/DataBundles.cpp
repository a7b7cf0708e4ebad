#include "ai/DataBundles.h"

#include <algorithm>
#include <array>

#include "ai/EmbeddedTables.h"

namespace canvora {
namespace {
constexpr std::array<std::string_view, 4> FirstBundle = {"Text1", "Text2", "Text5", "Text6"};
constexpr std::array<std::string_view, 2> SecondBundle = {"Text3", "Text4"};
}  // namespace

std::string_view DataBundle::table(std::string_view name) const
{
  const bool held = number == 1 ? std::ranges::find(FirstBundle, name) != FirstBundle.end()
                                : number == 2 && std::ranges::find(SecondBundle, name) != SecondBundle.end();
  return held ? embeddedTable(name) : std::string_view{};
}

DataBundle openDataBundle(int number) { return DataBundle{number}; }

}  // namespace canvora
