/*
 * Number texts for the board, built on displayForm's one-character sign slot, plus rounding and
 * reading numbers back.
 */
#include "model/NumberForms.h"

#include <cfenv>
#include <cmath>

namespace canvora {

std::string displayForm(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// Drops the sign slot, so the minus sign of a negative number is lost too.
std::string plainDigits(int value) { return displayForm(value).substr(1); }

std::string lastChars(int value, std::size_t n)
{
  const std::string text = displayForm(value);
  return text.size() <= n ? text : text.substr(text.size() - n);
}

long bankersRound(double value)
{
  // nearbyint follows the current rounding mode, which the game never leaves.
  return static_cast<long>(std::nearbyint(value));
}

int readNumber(const std::string& text)
{
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  // Reading stops once the value reaches a million, so at most seven digits count: "12345678"
  // gives 1234567.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1'000'000; ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(negative ? -value : value);
}

}  // namespace canvora
