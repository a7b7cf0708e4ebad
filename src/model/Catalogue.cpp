#include "model/Catalogue.h"

#include <algorithm>
#include <cmath>

#include "model/GameRecord.h"

namespace canvora {

static_assert(catalogue::DeckSize == CardCount);
static_assert(std::ranges::all_of(catalogue::Cards.kindOf.begin() + 1, catalogue::Cards.kindOf.end(),
                                  [](int kind) { return kind >= Kind::Double && kind <= Kind::Open; }),
              "every card has an artist and a kind");

int artist(double cardnum) { return artist(static_cast<int>(std::lround(cardnum))); }

int typeofauction(double cardnum) { return typeofauction(static_cast<int>(std::lround(cardnum))); }

}  // namespace canvora
