#include "ai/HandEvaluator.h"

#include <algorithm>
#include <array>

#include "ai/Network.h"
#include "ai/PlayParams.h"
#include "ai/Standing.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"

namespace canvora {
namespace {

// Below this network output the estimate falls off linearly to 0; above it, it rises with
// the output. Both are compared in double precision, as all price arithmetic is.
constexpr double EstimateKnee = OutputKnee<double>;

// Offer mode: [1][a] the doubles of artist a in the hand, [3][a] its singles, [2][a] the
// pairs of one double and one single they can form; column 0 holds the totals of rows 1 and 2.
using PairTable = std::array<std::array<int, ArtistCount + 1>, 4>;

PairTable countPairs(const std::array<int, HandSlots + 1>& cards, int count)
{
  PairTable pairs{};
  for (int i = 1; i <= count; ++i) {
    const int a = artist(cards[i]);
    if (isDoubleCard(cards[i])) {
      ++pairs[1][a];
    } else {
      ++pairs[2][a];
      ++pairs[3][a];
    }
  }
  for (int a = 1; a <= ArtistCount; ++a) {
    pairs[2][a] = std::min(pairs[2][a], pairs[1][a]);
    pairs[1][0] += pairs[1][a];
    pairs[2][0] += pairs[2][a];
  }
  return pairs;
}

// The rows are single-precision cells; every change is worked out in double and stored back.
void add(float& cell, double amount) { cell = static_cast<float>(cell + amount); }

struct Examined {
  int column, card, artist;
  AuctionKind kind;
  int lotSize;
  bool isDouble() const { return kind == AuctionKind::Double; }
};

// The estimate row, from the network, unless the lot would be the fifth painting of its artist.
void estimateSale(Game& g, int seat, const Standing& st, const Examined& c, float& estimate)
{
  const int m = c.lotSize;
  g.estimatedValue = static_cast<Int>(m * topValueOf(g, c.artist));
  if (st.SoldCount[c.artist] + m >= PaintingsEndingRound) return;
  const double networkOutput = calcneurons(g, seat, c.artist, m == 2 ? LotSize::Double : LotSize::Single, 0);
  if (networkOutput <= EstimateKnee)
    estimate = static_cast<float>((g.estimatedValue - FirstPlacePayout * m + FirstPlacePayoutAtKnee * m) *
                                  networkOutput / EstimateKnee);
  else
    estimate = static_cast<float>(g.estimatedValue - FirstPlacePayout * m + FirstPlacePayout * m * networkOutput);
}

struct OthersOfArtist {
  int singles = 0, doubles = 0;
};

OthersOfArtist othersOfArtist(const std::array<int, HandSlots + 1>& cards, int count, const Examined& c)
{
  OthersOfArtist o;
  for (int i = 1; i <= count; ++i) {
    if (i == c.column || artist(cards[i]) != c.artist) continue;
    ++(isDoubleCard(cards[i]) ? o.doubles : o.singles);
  }
  return o;
}

// The depth rows (Singles, Doubles) in offer mode: what else of the artist the seat keeps for later lots.
void offerDepth(int round, const Examined& c, OthersOfArtist o, float& estimate, float& singles, float& doubles)
{
  int rowSingles = o.singles, rowDoubles = o.doubles;
  if (c.isDouble()) {
    if (o.singles >= 1) {
      --rowSingles;  // that single goes with the double
    } else {
      estimate = 0;  // a lone double only ends up alone on the table
      if (round <= 2) rowDoubles = -1;
    }
  } else if (o.doubles > 0 && o.singles == 0) {  // the last single a double of the artist could take
    if (round >= 3)
      rowSingles = -1;
    else
      rowDoubles = 0;
  }
  singles = static_cast<float>(5 * rowSingles);
  doubles = static_cast<float>(5 * rowDoubles);
}

// The depth rows (Singles, Doubles) in completion mode: the cards left over once this one joins the double.
void completionDepth(int others, OthersOfArtist o, float& singles, float& doubles)
{
  int rowSingles = 5 * others;
  if (rowSingles > 1) rowSingles -= 5;
  singles = static_cast<float>(rowSingles);
  doubles = static_cast<float>(std::min(o.doubles, o.singles));
}

void kindBonus(const Game& g, AuctionKind kind, float& estimate, float& singles, float& doubles)
{
  const auto addIfSet = [](float& cell, double amount) {
    if (cell != 0) add(cell, amount);
  };
  switch (kind) {
    case AuctionKind::Hidden: addIfSet(estimate, 0.1); break;
    case AuctionKind::FixedPrice:
      if (g.lastNetworkOutput >= EstimateKnee) {
        addIfSet(singles, 0.05);
        addIfSet(doubles, 0.05);
      }
      break;
    case AuctionKind::Open:
      addIfSet(estimate, 0.03);
      addIfSet(singles, 0.03);
      addIfSet(doubles, 0.03);
      break;
    case AuctionKind::Double:
    case AuctionKind::OnceAround: break;
  }
}

}  // namespace

int SetUpHand(Game& g, int WhichPlayer, int IsAlreadyDouble)
{
  auto& H = g.handScores;
  for (int row = HandRow::Card; row <= HandRow::Last; ++row)
    for (int col = 1; col <= HandSlots; ++col) H[row][col] = 0;

  const Standing st = takeStanding(g, WhichPlayer);
  const bool completion = IsAlreadyDouble != 0;
  const int doubleArtist = completion ? artist(IsAlreadyDouble) : 0;

  std::array<int, HandSlots + 1> cards{};
  int count = 0;
  // A hand never holds more than 17 cards; the bound only guards the table's width.
  for (int n = 1; n <= CardCount && count < HandSlots; ++n) {
    if (g.CardLoc[n] != WhichPlayer || (completion && artist(n) != doubleArtist)) continue;
    cards[++count] = n;
    H[HandRow::Card][count] = static_cast<float>(n);
  }
  const PairTable pairs = completion ? PairTable{} : countPairs(cards, count);
  const int round = g.Round;
  const std::array<float, FeatureCount + 1> w = featureWeights(g, WhichPlayer, round, st.RoundStage);
  // In the last round nothing is kept for later, so depth counts only when completing a double.
  const int scoredFeatures = !completion && round == RoundCount ? 3 : FeatureCount;

  for (int i = 1; i <= count; ++i) {
    const int n = cards[i];
    const AuctionKind kind = auctionKindOf(n);
    const Examined c{i, n, artist(n), kind, completion || kind == AuctionKind::Double ? 2 : 1};
    float& estimate = H[HandRow::Estimate][i];
    float& singles = H[HandRow::Singles][i];
    float& doubles = H[HandRow::Doubles][i];
    float& score = H[HandRow::Score][i];

    if (!completion || !c.isDouble()) {
      const StandingGains gains = standingGains(st, c.artist, c.lotSize);
      H[HandRow::Gain][i] = gains.gain;
      H[HandRow::Outlook][i] = gains.outlook;
    }
    estimateSale(g, WhichPlayer, st, c, estimate);
    const OthersOfArtist others = othersOfArtist(cards, count, c);
    if (completion)
      completionDepth(count - 1, others, singles, doubles);
    else
      offerDepth(round, c, others, estimate, singles, doubles);
    kindBonus(g, kind, estimate, singles, doubles);

    for (int j = 1; j <= scoredFeatures; ++j)
      if (w[j] > 0) add(score, static_cast<double>(w[j]) * H[HandRow::FirstFeature + j - 1][i]);

    if (completion || !c.isDouble()) continue;
    // A double wants a single of its artist to go with it, and early on a second pair besides.
    if (round <= 2) {
      if (pairs[2][c.artist] < 2) score = 0;
    } else if (round == 3 && pairs[2][0] < 2) {
      if (pairs[1][c.artist] < pairs[3][c.artist]) {
        if (w[3] > 0) add(score, -static_cast<double>(w[3]) * estimate);
        estimate = 0;
      } else {
        score = 0;
      }
    }
  }
  return count;
}

}  // namespace canvora
