#pragma once
// A hint's line, in the player's language.

#include <string>

#include "model/HintFacts.h"

namespace canvora {

std::string hintWords(const HintFacts& facts);
std::string nothingToDecideWords();

}  // namespace canvora
