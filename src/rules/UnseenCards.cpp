#include "rules/UnseenCards.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace canvora {

bool isUnseen(const GameRecord& r, int seat, int n)
{
  if (n == r.AucCard || n == r.SecondCard) return false;
  const int code = r.CardLoc[n];
  return code == Loc::Deck || (code >= Loc::FirstHand && code <= Loc::LastHand && code != seat);
}

namespace {

// The cards unseen by `seat` in ascending number, and their places in ascending code: only
// the set of cards and the count of each place are left of the arrangement.
struct Unseen {
  std::vector<int> cards;
  std::vector<Int> places;
};

Unseen unseenBy(const GameRecord& r, int seat)
{
  Unseen u;
  for (int n = 1; n <= CardCount; ++n)
    if (isUnseen(r, seat, n)) {
      u.cards.push_back(n);
      u.places.push_back(r.CardLoc[n]);
    }
  std::sort(u.places.begin(), u.places.end());
  return u;
}

void lay(GameRecord& r, const Unseen& u)
{
  for (std::size_t k = 0; k < u.cards.size(); ++k) r.CardLoc[u.cards[k]] = u.places[k];
}

}  // namespace

void dealUnseenAfresh(GameRecord& r, int seat, Random& random)
{
  Unseen u = unseenBy(r, seat);
  for (std::size_t k = u.places.size(); k > 1; --k)
    std::swap(u.places[k - 1], u.places[randomDraw(random, static_cast<int>(k)) - 1]);
  lay(r, u);
}

void layUnseenInOrder(GameRecord& r, int seat) { lay(r, unseenBy(r, seat)); }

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
