#include "rules/UnseenCards.h"

#include <utility>
#include <vector>

namespace canvora {

bool isUnseen(const GameRecord& r, int seat, int n)
{
  if (n == r.AucCard || n == r.SecondCard) return false;
  const int code = r.CardLoc[n];
  return code == Loc::Deck || (code >= Loc::FirstHand && code <= Loc::LastHand && code != seat);
}

void dealUnseenAfresh(GameRecord& r, int seat, Random& random)
{
  std::vector<int> cards;
  std::vector<Int> places;
  for (int n = 1; n <= CardCount; ++n)
    if (isUnseen(r, seat, n)) {
      cards.push_back(n);
      places.push_back(r.CardLoc[n]);
    }
  // The places in a fixed order, so that only the set of cards counts.
  std::vector<Int> sorted;
  for (Int code = Loc::Deck; code <= Loc::LastHand; ++code)
    for (Int place : places)
      if (place == code) sorted.push_back(code);
  for (std::size_t k = sorted.size(); k > 1; --k)
    std::swap(sorted[k - 1], sorted[randomDraw(random, static_cast<int>(k)) - 1]);
  for (std::size_t k = 0; k < cards.size(); ++k) r.CardLoc[cards[k]] = sorted[k];
}

void forgetOthersThinking(GameRecord& r, int seat)
{
  r.networkCells = {};
  r.lastNetworkOutput = 0;
  r.handScores = {};
  r.estimatedValue = 0;
  for (int other = 1; other <= SeatCount; ++other)
    if (other != seat) r.Bids[other] = 0;
}

}  // namespace canvora
