#pragma once
// The data tables compiled into the core, by name: Text1 .. Text4 the weight tables of
// rounds 1..4, Text5 and Text6 the play-parameter tables.

#include <string_view>
#include <utility>
#include <vector>

namespace canvora {

const std::vector<std::pair<std::string_view, std::string_view>>& embeddedTables();
// The table of that name; empty when there is none.
std::string_view embeddedTable(std::string_view name);

}  // namespace canvora
