#include "model/Catalogue.h"

#include <cmath>

namespace canvora {
namespace {
constexpr std::array<int, 6> FirstCardOffset = {0, 0, 12, 25, 39, 54};
constexpr std::array<std::string_view, 6> KindString = {
    "", "112233444555", "1122233344555", "11222333444555", "111222333444555", "1112223334445555"};
}  // namespace

int artist(int cardnum)
{
  if (cardnum <= 12) return 1;
  if (cardnum <= 25) return 2;
  if (cardnum <= 39) return 3;
  if (cardnum <= 54) return 4;
  return 5;
}

int artist(double cardnum) { return artist(static_cast<int>(std::lround(cardnum))); }

int typeofauction(int cardnum)
{
  const int a = artist(cardnum);
  const int position = cardnum - FirstCardOffset[a];
  const std::string_view kinds = KindString[a];
  // Outside 1..70 there is no card; answer "double" rather than read past the string.
  if (position < 1 || position > static_cast<int>(kinds.size())) return Kind::Double;
  return kinds[position - 1] - '0';
}

int typeofauction(double cardnum) { return typeofauction(static_cast<int>(std::lround(cardnum))); }

}  // namespace canvora
