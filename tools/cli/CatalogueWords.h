#pragma once
// Finds words a player reads that were not made whole from the catalogue: while a
// CatalogueMarks lives, every template's words come back marked with the template they are,
// so that a text glued together elsewhere, or an English literal passed in as a value, shows.

#include <string>
#include <vector>

#include "model/Game.h"
#include "model/ScriptedOutside.h"

namespace canvora::cli {

class CatalogueMarks {
public:
  CatalogueMarks();
  ~CatalogueMarks();
  CatalogueMarks(const CatalogueMarks&) = delete;
  CatalogueMarks& operator=(const CatalogueMarks&) = delete;
};

// Where a text the player can read now (every control's caption, tooltip and spoken words,
// the message boxes just shown, the auction log, the placings of a finished game) is not
// one template of the catalogue filled with numbers, names and other templates, and what it
// says; empty when every one is. The log is read from entry `logFrom` on, what came before
// having been read already.
std::string wordsOutsideCatalogue(const Game& g, const std::vector<ShownMessage>& messages, std::size_t logFrom = 0);

// The same for one text.
bool madeFromCatalogue(const std::string& text);

}  // namespace canvora::cli
