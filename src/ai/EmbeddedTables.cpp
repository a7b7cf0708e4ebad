/*
 * Scans the compiled-in tables in order and returns the first whose name matches.
 */
#include "ai/EmbeddedTables.h"

namespace canvora {

std::string_view embeddedTable(std::string_view name)
{
  for (const auto& [tableName, text] : embeddedTables())
    if (tableName == name) return text;
  return {};
}

}  // namespace canvora
