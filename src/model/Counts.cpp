/*
 * Each count scans all CardCount location codes afresh, so it reflects the record as it stands.
 */
#include "model/Counts.h"

#include "model/Catalogue.h"

namespace canvora {

int cardsInAllHands(const GameRecord& r)
{
  int count = 0;
  for (int n = 1; n <= CardCount; ++n)
    if (r.CardLoc[n] >= Loc::FirstHand && r.CardLoc[n] <= Loc::LastHand) ++count;
  return count;
}

int cardsInHand(const GameRecord& r, int seat)
{
  int count = 0;
  // A seat's number is also the location code of its hand.
  for (int n = 1; n <= CardCount; ++n)
    if (r.CardLoc[n] == seat) ++count;
  return count;
}

std::array<int, 6> soldCount(const GameRecord& r)
{
  std::array<int, 6> sold{};
  for (int n = 1; n <= CardCount; ++n)
    if (Loc::isBought(r.CardLoc[n])) ++sold[artist(n)];
  return sold;
}

}  // namespace canvora
