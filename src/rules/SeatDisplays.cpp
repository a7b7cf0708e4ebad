#include "rules/SeatDisplays.h"

#include "model/Catalogue.h"

namespace canvora {

void updateSeatDisplays(Game& g)
{
  TableFacts& t = g.table;
  t.seatsDrawn = true;
  t.handCountShown = {};
  for (auto& seat : t.boughtShown) seat.fill(0);
  int slot = 0;
  for (int n = 1; n <= CardCount; ++n) {
    const Int code = g.CardLoc[n];
    if (code >= 1 && code <= 3)
      ++t.handCountShown[code];
    else if (code == HumanSeat && ++slot <= HandSlots)
      t.handSlotCard[slot] = static_cast<Int>(n);
    else if (Loc::isBought(code))
      ++t.boughtShown[Loc::buyerOf(code)][artist(n)];
  }
  // An image beyond the hand hides and keeps the face it showed last.
  for (int j = 1; j <= HandSlots; ++j) t.handSlotShown[j] = j <= slot;
  t.moneyShown[HumanSeat] = g.Money[HumanSeat];
  t.moneyBesideName[HumanSeat] = true;
}

}  // namespace canvora
