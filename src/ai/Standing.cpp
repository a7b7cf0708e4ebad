#include "ai/Standing.h"

#include <algorithm>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"

namespace canvora {
namespace {

using PerArtist = std::array<int, ArtistCount + 1>;

// The standing key in tenths: count + (6 - artistNo) / 10, kept whole so that comparisons are exact.
// Keys of two artists never tie; they order the artists as rankArtists does.
int keyTenths(int count, int artistNo) { return 10 * count + (ArtistCount + 1 - artistNo); }

// What each painting of an artist gains when it climbs from place + 1 to place; half of
// it where the climb is only in prospect.
constexpr int climb(int place) { return payoutOfPlace(place) - payoutOfPlace(place + 1); }
constexpr int halfClimb(int place) { return climb(place) / 2; }
static_assert(PaidPlaces == 3, "the gains weigh the first three places and the fourth one by one");

}  // namespace

Standing takeStanding(const GameRecord& r, int seat)
{
  Standing st;
  for (int n = 1; n <= CardCount; ++n) {
    const int loc = r.CardLoc[n];
    if (Loc::isBought(loc)) ++st.SoldCount[artist(n)];
    if (loc == Loc::boughtBy(seat)) ++st.OwnCount[artist(n)];
  }
  for (int a = 1; a <= ArtistCount; ++a) st.ArtWorth[a] = runningTotal(r, a) + payoutOfPlace(PaidPlaces);
  const PerArtist order = rankArtists(st.SoldCount);
  for (int k = 1; k <= PaidPlaces; ++k) st.TopArtist[k] = order[k];

  const int first = st.SoldCount[st.TopArtist[1]], second = st.SoldCount[st.TopArtist[2]];
  st.RoundStage = first >= 4 && second >= 3 ? 3 : first >= 3 && second >= 2 ? 2 : first >= 2 && second >= 1 ? 1 : 0;
  return st;
}

StandingGains standingGains(const Standing& st, int lotArtist, int lotSize)
{
  const auto& soldCount = st.SoldCount;
  const auto& ownCount = st.OwnCount;
  const auto& worth = st.ArtWorth;
  const int firstArtist = st.TopArtist[1], secondArtist = st.TopArtist[2], thirdArtist = st.TopArtist[3];
  const auto match = [&](int rival) {
    return ownCount[rival] == ownCount[lotArtist] && ownCount[rival] > 0 ? 5.0 : 0.0;
  };

  double gain = 0, outlook = 0;
  if (lotArtist != firstArtist && lotArtist != secondArtist && lotArtist != thirdArtist) {  // entering the first three
    const int gap = soldCount[thirdArtist] - soldCount[lotArtist];
    if (gap < lotSize) gain = worth[lotArtist] * ownCount[lotArtist];
    if (gap == lotSize) outlook = worth[lotArtist] / 2.0 * ownCount[lotArtist];
    gain -= worth[thirdArtist] * ownCount[thirdArtist];
  }
  if (lotArtist != firstArtist && lotArtist != secondArtist) {  // passing the second
    const int gap = soldCount[secondArtist] - soldCount[lotArtist];
    if (gap < lotSize) gain += climb(2) * ownCount[lotArtist] - climb(2) * ownCount[secondArtist] + match(secondArtist);
    if (gap == lotSize && (lotSize != 1 || lotArtist == thirdArtist))
      outlook = halfClimb(2) * ownCount[lotArtist] - halfClimb(2) * ownCount[secondArtist] + match(secondArtist);
  }
  if (lotArtist != firstArtist) {  // passing the leader
    const int gap = soldCount[firstArtist] - soldCount[lotArtist];
    if (gap < lotSize) gain += climb(1) * ownCount[lotArtist] - climb(1) * ownCount[firstArtist] + match(firstArtist);
    if (gap == lotSize)
      outlook = halfClimb(1) * ownCount[lotArtist] - halfClimb(1) * ownCount[firstArtist] + match(firstArtist);
  }
  if (lotArtist == firstArtist) outlook += halfClimb(1) * ownCount[lotArtist];
  if (lotArtist == secondArtist && soldCount[firstArtist] - soldCount[secondArtist] >= lotSize + 1)
    outlook += halfClimb(2) * ownCount[lotArtist];
  if (lotArtist == thirdArtist && soldCount[secondArtist] - soldCount[thirdArtist] >= lotSize + 1)
    outlook += halfClimb(3) * ownCount[lotArtist];

  if (soldCount[lotArtist] + lotSize ==
      PaintingsEndingRound) {  // the lot would end the round: who lands second, third and fourth
    PerArtist counts = soldCount, projected{};
    counts[lotArtist] += lotSize;
    for (int x = 1; x <= ArtistCount; ++x) projected[x] = keyTenths(counts[x], x);
    const PerArtist top = rankArtists(counts);
    // A difference of at most one painting in key terms, that is at most 10 tenths.
    if (projected[top[2]] - projected[top[3]] <= 10) gain += climb(2) * (ownCount[top[2]] - ownCount[top[3]]);
    if (projected[top[3]] - projected[top[4]] <= 10) gain += climb(3) * (ownCount[top[3]] - ownCount[top[4]]);
  }
  return {static_cast<float>(gain), static_cast<float>(outlook)};
}

}  // namespace canvora
