#pragma once
// The status line's words, made from its phrases.

#include <array>
#include <string>

#include "model/Phrase.h"

namespace canvora {

std::string phraseWords(const Phrase& phrase);
// The phrases one after the other, as the status line shows them.
std::string statusWords(const Phrases& phrases);
// "Axel wins! Clemens wins!": the winners of a finished game, [seat].
std::string winnersText(const std::array<bool, 5>& winners);

}  // namespace canvora
