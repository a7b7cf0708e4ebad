#pragma once
// The number texts shown to the player, and the one rounding rule of the game.

#include <string>

namespace canvora {

// A blank before a number that is not negative, a minus sign before one that is: 7 -> " 7".
std::string displayForm(int value);
// The display form without its first character: 7 -> "7", -7 -> "7".
std::string plainDigits(int value);
// The last n characters of the display form: lastChars(7, 3) -> " 7", lastChars(1045, 3) -> "045".
std::string lastChars(int value, std::size_t n);
// The nearest whole number, an exact half going to the even neighbour.
long bankersRound(double value);
// The leading number of a text the way the board reads its labels back: blanks skipped,
// an optional sign, digits; no number gives 0.
int readNumber(const std::string& text);

}  // namespace canvora
