#include "ai/Standing.h"

#include <algorithm>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"

namespace canvora {
namespace {

using PerArtist = std::array<int, ArtistCount + 1>;

// The standing key in tenths: count + (6 - a) / 10, kept whole so that comparisons are exact.
// Keys of two artists never tie; they order the artists as rankArtists does.
int keyTenths(int count, int a) { return 10 * count + (ArtistCount + 1 - a); }

// What each painting of an artist gains when it climbs from place p + 1 to place p; half of
// it where the climb is only in prospect.
constexpr int climb(int p) { return payoutOfPlace(p) - payoutOfPlace(p + 1); }
constexpr int halfClimb(int p) { return climb(p) / 2; }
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

StandingGains standingGains(const Standing& st, int a, int lotSize)
{
  const auto& S = st.SoldCount;
  const auto& O = st.OwnCount;
  const auto& W = st.ArtWorth;
  const int T1 = st.TopArtist[1], T2 = st.TopArtist[2], T3 = st.TopArtist[3];
  const int d = lotSize;
  const auto match = [&](int x) { return O[x] == O[a] && O[x] > 0 ? 5.0 : 0.0; };

  double gain = 0, outlook = 0;
  if (a != T1 && a != T2 && a != T3) {  // entering the first three
    const int g = S[T3] - S[a];
    if (g < d) gain = W[a] * O[a];
    if (g == d) outlook = W[a] / 2.0 * O[a];
    gain -= W[T3] * O[T3];
  }
  if (a != T1 && a != T2) {  // passing the second
    const int g = S[T2] - S[a];
    if (g < d) gain += climb(2) * O[a] - climb(2) * O[T2] + match(T2);
    if (g == d && (d != 1 || a == T3)) outlook = halfClimb(2) * O[a] - halfClimb(2) * O[T2] + match(T2);
  }
  if (a != T1) {  // passing the leader
    const int g = S[T1] - S[a];
    if (g < d) gain += climb(1) * O[a] - climb(1) * O[T1] + match(T1);
    if (g == d) outlook = halfClimb(1) * O[a] - halfClimb(1) * O[T1] + match(T1);
  }
  if (a == T1) outlook += halfClimb(1) * O[a];
  if (a == T2 && S[T1] - S[T2] >= d + 1) outlook += halfClimb(2) * O[a];
  if (a == T3 && S[T2] - S[T3] >= d + 1) outlook += halfClimb(3) * O[a];

  if (S[a] + d == PaintingsEndingRound) {  // the lot would end the round: who lands second, third and fourth
    PerArtist counts = S, projected{};
    counts[a] += d;
    for (int x = 1; x <= ArtistCount; ++x) projected[x] = keyTenths(counts[x], x);
    const PerArtist top = rankArtists(counts);
    // A difference of at most one painting in key terms, that is at most 10 tenths.
    if (projected[top[2]] - projected[top[3]] <= 10) gain += climb(2) * (O[top[2]] - O[top[3]]);
    if (projected[top[3]] - projected[top[4]] <= 10) gain += climb(3) * (O[top[3]] - O[top[4]]);
  }
  return {static_cast<float>(gain), static_cast<float>(outlook)};
}

}  // namespace canvora
