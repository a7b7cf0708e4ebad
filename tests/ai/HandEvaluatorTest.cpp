#include "ai/HandEvaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "AiFixture.h"
#include "ai/Network.h"
#include "ai/NetworkLayout.h"
#include "ai/Standing.h"

using namespace canvora;

namespace {

constexpr int Seat = 2;
constexpr float Untouched = -77.0f;  // left in networkCells[136] to see whether the network ran

// Every weight 0 but the output bias: the hidden units read 0 and the network gives
// 1 / (1 + base^(bias / 2)) whatever the inputs, so estimates follow from the rows alone.
void fixOutput(Game& g, float outputBias)
{
  g.Weights = {};
  for (int round = 1; round <= RoundCount; ++round) g.Weights[weightNumber(0, 136)][round] = outputBias;
  layOutNetwork(g.network, g);
}
constexpr float Half = 0.0f;  // output 0.5
constexpr float Low = 4.0f;   // output about 0.119, below the knee at 0.24

// Feature weights w[1..5] for every seat, round and stage: each round's base row holds them
// and every stage adjustment is 0, so the scores below follow from the rows by hand.
void fixWeights(Game& g, std::array<float, 5> w)
{
  g.PlayParamA = {};
  g.PlayParamB = {};
  for (int round = 1; round <= RoundCount; ++round)
    for (int j = 1; j <= 5; ++j) g.PlayParamA[5 * (round - 1) + j][1] = w[j - 1];
  for (int seat = 1; seat <= SeatCount; ++seat) g.ParamSet[seat] = g.ParamRow[seat] = 1;
}

std::unique_ptr<Game> roundWithOutput(int round, float outputBias)
{
  auto g = fixture::quietRound(round);
  fixOutput(*g, outputBias);
  return g;
}

struct Column {
  float card, gain, outlook, estimate, singles, doubles, score;
};
Column column(const Game& g, int i)
{
  const auto& H = g.handScores;
  return {H[1][i], H[2][i], H[3][i], H[4][i], H[5][i], H[6][i], H[7][i]};
}

// The column of card n, after SetUpHand; fails the test if n was not examined.
Column columnOf(const Game& g, int n)
{
  for (int i = 1; i <= HandSlots; ++i)
    if (g.handScores[1][i] == static_cast<float>(n)) return column(g, i);
  ADD_FAILURE() << "card " << n << " not examined";
  return {};
}

int first(int artistNumber, AuctionKind kind, int skip = 0) { return fixture::cardsOf(artistNumber, kind)[skip]; }

}  // namespace

TEST(SetUpHand, ListsTheHandInCardOrderAndNeverWritesColumnZero)
{
  auto g = roundWithOutput(1, Half);
  for (auto& row : g->handScores) row.fill(9.0f);  // a previous, wider hand
  const std::vector<int> hand = {3, 17, 30, 44, 58, 70};
  for (int n : hand) g->CardLoc[n] = Seat;
  g->CardLoc[20] = Seat + 1;
  g->CardLoc[21] = Loc::boughtBy(Seat);

  ASSERT_EQ(SetUpHand(*g, Seat, 0), 6);
  for (std::size_t k = 0; k < hand.size(); ++k) EXPECT_EQ(g->handScores[1][k + 1], hand[k]) << "column " << k + 1;
  for (int i = 7; i <= HandSlots; ++i)
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(g->handScores[row][i], 0.0f) << row << "," << i;
  for (int row = 0; row <= 7; ++row) EXPECT_EQ(g->handScores[row][0], 9.0f) << "row " << row;
  for (int i = 0; i <= HandSlots; ++i) EXPECT_EQ(g->handScores[0][i], 9.0f) << "column " << i;
}

TEST(SetUpHand, NothingToExamine)
{
  auto g = roundWithOutput(2, Half);
  for (auto& row : g->handScores) row.fill(9.0f);
  EXPECT_EQ(SetUpHand(*g, Seat, 0), 0);
  fixture::put(*g, 1, AuctionKind::Hidden, 2, Seat);
  EXPECT_EQ(SetUpHand(*g, Seat, first(3, AuctionKind::Double)), 0) << "no card of the double's artist";
  for (int row = 1; row <= 7; ++row)
    for (int i = 1; i <= HandSlots; ++i) EXPECT_EQ(g->handScores[row][i], 0.0f) << row << "," << i;
}

// Artist 2 has a running total of 20 (worth 30); t below is that total.
TEST(SetUpHand, SaleEstimateFromTheNetworkUnlessTheLotEndsTheRound)
{
  struct Case {
    const char* name;
    AuctionKind kind;
    int sold;
    float outputBias;
    bool runs;
  };
  const Case cases[] = {
      {"single above the knee", AuctionKind::OnceAround, 0, Half, true},
      {"single below the knee", AuctionKind::OnceAround, 2, Low, true},
      {"single with four sold", AuctionKind::Hidden, 4, Half, false},
      {"double with two sold", AuctionKind::Double, 2, Half, true},
      {"double below the knee", AuctionKind::Double, 0, Low, true},
      {"double with three sold", AuctionKind::Double, 3, Half, false},
  };
  constexpr double t = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = roundWithOutput(4, c.outputBias);
    g->ArtValue[2][1] = 20;
    fixture::bought(*g, 2, c.sold, 3);
    const int card = first(2, c.kind);
    g->CardLoc[card] = Seat;
    const int m = c.kind == AuctionKind::Double ? 2 : 1;
    if (m == 2) fixture::put(*g, 2, AuctionKind::FixedPrice, 1, Seat);  // so that the double is not alone
    g->networkCells[136] = Untouched;

    SetUpHand(*g, Seat, 0);
    const Column col = columnOf(*g, card);
    if (m == 1) {  // the only card examined
      EXPECT_EQ(g->estimatedValue, t + 10 + 20) << "set even where no run is made";
      if (!c.runs) {
        EXPECT_EQ(g->networkCells[136], Untouched) << "no network run";
      }
    }
    if (!c.runs) {
      EXPECT_EQ(col.estimate, 0.0f);
      continue;
    }
    const double N = outputActivation(-c.outputBias);
    EXPECT_EQ(g->networkCells[136], static_cast<float>(N));
    const double expected = N <= 0.24 ? m * (t + 7.2) * N / 0.24 : m * (t + 30 * N);
    EXPECT_FLOAT_EQ(col.estimate, static_cast<float>(expected));
  }
}

TEST(SetUpHand, DepthRowsInOfferMode)
{
  struct Case {
    const char* name;
    int round, doubles, singles;  // of artist 3 in the hand
    Column ofDouble, ofSingle;    // rows 4..6 only; estimate -1 means "not 0"
  };
  constexpr float set = -1;
  const Case cases[] = {
      {"double and two singles", 1, 1, 2, {0, 0, 0, set, 5, 0, 0}, {0, 0, 0, set, 5, 5, 0}},
      {"lone double, round 1", 1, 1, 0, {0, 0, 0, 0, 0, -5, 0}, {}},
      {"lone double, round 2", 2, 1, 0, {0, 0, 0, 0, 0, -5, 0}, {}},
      {"lone double, round 3", 3, 2, 0, {0, 0, 0, 0, 0, 5, 0}, {}},
      {"last single for a double, round 2", 2, 1, 1, {0, 0, 0, set, 0, 0, 0}, {0, 0, 0, set, 0, 0, 0}},
      {"last single for a double, round 3", 3, 1, 1, {0, 0, 0, set, 0, 0, 0}, {0, 0, 0, set, -5, 5, 0}},
      {"singles only", 4, 0, 3, {}, {0, 0, 0, set, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = roundWithOutput(c.round, Half);
    fixture::put(*g, 3, AuctionKind::Double, c.doubles, Seat);
    fixture::put(*g, 3, AuctionKind::OnceAround, c.singles, Seat);
    fixture::put(*g, 5, AuctionKind::OnceAround, 1, Seat);
    SetUpHand(*g, Seat, 0);
    const auto check = [](const Column& got, const Column& want) {
      if (want.estimate == set)
        EXPECT_NE(got.estimate, 0.0f);
      else
        EXPECT_EQ(got.estimate, want.estimate);
      EXPECT_EQ(got.singles, want.singles);
      EXPECT_EQ(got.doubles, want.doubles);
    };
    if (c.doubles) check(columnOf(*g, first(3, AuctionKind::Double)), c.ofDouble);
    if (c.singles) check(columnOf(*g, first(3, AuctionKind::OnceAround)), c.ofSingle);
  }
}

// Two singles of artist 4 with the same features, one of them once-around: the difference
// between their rows is the other's bonus. The hand's double keeps rows 5 and 6 at 5.
TEST(SetUpHand, AuctionKindBonuses)
{
  struct Case {
    AuctionKind kind;
    float outputBias;
    float estimate, singles, doubles;
  };
  const Case cases[] = {
      {AuctionKind::Hidden, Half, 0.1f, 0, 0},  {AuctionKind::FixedPrice, Half, 0, 0.05f, 0.05f},
      {AuctionKind::FixedPrice, Low, 0, 0, 0},  {AuctionKind::Open, Half, 0.03f, 0.03f, 0.03f},
      {AuctionKind::OnceAround, Half, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kindNumber(c.kind) << ", bias " << c.outputBias);
    auto g = roundWithOutput(1, c.outputBias);
    const int plain = first(4, AuctionKind::OnceAround),
              other = first(4, c.kind, c.kind == AuctionKind::OnceAround ? 1 : 0);
    for (int n : {plain, other, first(4, AuctionKind::Double)}) g->CardLoc[n] = Seat;
    SetUpHand(*g, Seat, 0);
    const Column p = columnOf(*g, plain), o = columnOf(*g, other);
    EXPECT_EQ(p.singles, 5.0f);
    EXPECT_EQ(p.doubles, 5.0f);
    EXPECT_NEAR(o.estimate - p.estimate, c.estimate, 2e-6);
    EXPECT_NEAR(o.singles - p.singles, c.singles, 2e-6);
    EXPECT_NEAR(o.doubles - p.doubles, c.doubles, 2e-6);
  }
}

TEST(SetUpHand, FixedPriceBonusReadsTheLastRunEvenWithoutItsOwn)
{
  // Artist 5 has four sold, so its fixed-price single makes no run of its own; card 3 of
  // artist 1 comes first and leaves its output behind.
  for (const float bias : {Half, Low}) {
    auto g = roundWithOutput(1, bias);
    fixture::bought(*g, 5, 4, 1);
    g->CardLoc[3] = Seat;
    const int fixed = first(5, AuctionKind::FixedPrice);
    g->CardLoc[fixed] = Seat;
    fixture::put(*g, 5, AuctionKind::Hidden, 1, Seat);
    SetUpHand(*g, Seat, 0);
    const Column col = columnOf(*g, fixed);
    EXPECT_EQ(col.estimate, 0.0f);
    EXPECT_EQ(col.singles, bias == Half ? 5.05f : 5.0f) << "bias " << bias;
  }
}

TEST(SetUpHand, FixedPriceBonusFollowsTheNamedLastOutputNotTheCells)
{
  // No card of the hand makes a run: artist 5 has four sold. What stands from before decides.
  struct Case {
    float last, cell;
    float singles;
  };
  const Case cases[] = {{0.9f, 0.1f, 5.05f}, {0.1f, 0.9f, 5.0f}};
  for (const Case& c : cases) {
    auto g = roundWithOutput(1, Half);
    fixture::bought(*g, 5, 4, 1);
    const int fixed = first(5, AuctionKind::FixedPrice);
    g->CardLoc[fixed] = Seat;
    fixture::put(*g, 5, AuctionKind::Hidden, 1, Seat);
    g->lastNetworkOutput = c.last;
    g->networkCells[OutputCell] = c.cell;
    const long runs = g->tally.networkEvaluations;
    SetUpHand(*g, Seat, 0);
    ASSERT_EQ(g->tally.networkEvaluations, runs);
    EXPECT_EQ(columnOf(*g, fixed).singles, c.singles) << "last output " << c.last;
  }
}

// Round 1, every network output 0.5. Seat 2 bought two Tuvos, seat 1 three Ambrells, so
// the order is Ambrell, Tuvo, Marisel and seat 2's Tuvos are worth 30 + 10 = 40 each. Its
// hand: a Tuvo double and two once-around Tuvos, a hidden Marisel. Worked by hand, as rows
// (gain, outlook, estimate, singles, doubles):
//   once-around Tuvo: (0, 10, 45, 5, 5): one short of the leader, 60 - 30 + 30 x 0.5, one
//                     single and one double left besides;
//   hidden Marisel:   (0, 0, 15.1, 0, 0): 30 - 30 + 15 and the hidden bonus;
//   Tuvo double:      scored 0 in round 1, as it makes the only Tuvo pair.
TEST(SetUpHand, ScoreCountsOnlyWeightsAboveZero)
{
  struct Case {
    std::array<float, 5> w;
    float onceAround, hidden;
  };
  const Case cases[] = {
      {{0.5f, 3, -2, 0.25f, 4}, 3 * 10 + 0.25f * 5 + 4 * 5, 0},  // the estimate left out
      {{0.5f, -3, 2, 0, 4}, 2 * 45 + 4 * 5, 2 * 15.1f},          // outlook and singles left out
      {{-1, -1, -1, -1, -1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "w2 " << c.w[1] << ", w3 " << c.w[2]);
    auto g = roundWithOutput(1, Half);
    fixWeights(*g, c.w);
    g->ArtValue[2][1] = 30;
    fixture::bought(*g, 2, 2, Seat);
    fixture::bought(*g, 1, 3, 1);
    fixture::put(*g, 2, AuctionKind::OnceAround, 2, Seat);
    fixture::put(*g, 2, AuctionKind::Double, 1, Seat);
    fixture::put(*g, 3, AuctionKind::Hidden, 1, Seat);
    ASSERT_EQ(SetUpHand(*g, Seat, 0), 4);
    for (const int n : fixture::cardsOf(2, AuctionKind::OnceAround)) {
      const Column col = columnOf(*g, n);
      EXPECT_EQ(col.outlook, 10.0f);
      EXPECT_EQ(col.estimate, 45.0f);
      EXPECT_FLOAT_EQ(col.score, c.onceAround) << "card " << n;
    }
    EXPECT_FLOAT_EQ(columnOf(*g, first(3, AuctionKind::Hidden)).score, c.hidden);
    EXPECT_EQ(columnOf(*g, first(2, AuctionKind::Double)).score, 0.0f);
  }
}

TEST(SetUpHand, LastRoundOfferScoreIgnoresDepth)
{
  // The same card with and without two more singles of its artist in the hand.
  for (const int round : {4, 3}) {
    std::vector<Column> seen;
    for (const int extra : {0, 2}) {
      auto g = roundWithOutput(round, Half);
      fixture::bought(*g, 1, 1, Seat);
      const int card = first(1, AuctionKind::Hidden);
      g->CardLoc[card] = Seat;
      fixture::put(*g, 1, AuctionKind::OnceAround, extra, Seat);
      SetUpHand(*g, Seat, 0);
      seen.push_back(columnOf(*g, card));
    }
    EXPECT_NE(seen[0].singles, seen[1].singles);
    if (round == 4)
      EXPECT_EQ(seen[0].score, seen[1].score);
    else
      EXPECT_NE(seen[0].score, seen[1].score);
  }
}

// Seat 2 bought a Tuvo, the only painting sold: Tuvo leads, its Tuvos are worth 10 each.
// With every output 0.5 a Tuvo pair's rows before the rules for doubles are (0, 5, 30, 5s, 5d):
// the leader's outlook, 60 - 60 + 60 x 0.5, and s singles and d doubles left besides its
// partner; the weights 0.5, 3, 2, 0.25, 4 score that 15 + 60 + 1.25 s + 20 d.
TEST(SetUpHand, RulesForDoublesByRound)
{
  struct Case {
    const char* name;
    int round, doubles, singles, otherPairs;  // of artist 2, and pairs of artist 4 besides
    float score, estimate;
  };
  const Case cases[] = {
      {"round 1, one pair", 1, 1, 1, 0, 0, 30},
      {"round 1, one pair of the artist, another elsewhere", 1, 1, 1, 1, 0, 30},
      {"round 2, two pairs", 2, 2, 2, 0, 15 + 60 + 1.25f + 20, 30},
      {"round 3, one pair, more singles: the estimate taken back", 3, 1, 2, 0, 15 + 1.25f, 0},
      {"round 3, one pair, as many doubles", 3, 2, 1, 0, 0, 30},
      {"round 3, two pairs in the hand", 3, 1, 2, 1, 15 + 60 + 1.25f, 30},
      {"round 4, one pair: nothing kept for later", 4, 1, 1, 0, 15 + 60, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = roundWithOutput(c.round, Half);
    fixWeights(*g, {0.5f, 3, 2, 0.25f, 4});
    fixture::bought(*g, 2, 1, Seat);
    fixture::put(*g, 2, AuctionKind::Double, c.doubles, Seat);
    fixture::put(*g, 2, AuctionKind::Hidden, c.singles, Seat);
    fixture::put(*g, 4, AuctionKind::Double, c.otherPairs, Seat);
    fixture::put(*g, 4, AuctionKind::Hidden, c.otherPairs, Seat);
    SetUpHand(*g, Seat, 0);
    const Column col = columnOf(*g, first(2, AuctionKind::Double));
    EXPECT_EQ(col.outlook, 5.0f);
    EXPECT_EQ(col.estimate, c.estimate);
    EXPECT_FLOAT_EQ(col.score, c.score);
  }
}

// Seat 2 may add a card to another seat's double of artist 3: only its cards of that
// artist are examined, each as a two-card lot.
TEST(SetUpHand, CompletionMode)
{
  auto g = roundWithOutput(4, Half);
  fixWeights(*g, {0.5f, 3, -2, 0.25f, 4});
  const int offered = first(3, AuctionKind::Double);
  g->CardLoc[offered] = Loc::EndedRound;
  fixture::bought(*g, 3, 1, Seat);
  fixture::bought(*g, 1, 2, 1);
  const int single = first(3, AuctionKind::Hidden), other = first(3, AuctionKind::OnceAround),
            dbl = first(3, AuctionKind::Double, 1);
  for (int n : {single, other, dbl}) g->CardLoc[n] = Seat;
  fixture::put(*g, 4, AuctionKind::OnceAround, 2, Seat);

  ASSERT_EQ(SetUpHand(*g, Seat, offered), 3);
  const Standing st = takeStanding(*g, Seat);
  const StandingGains asPair = standingGains(st, 3, 2);
  const Column s = columnOf(*g, single), o = columnOf(*g, other), d = columnOf(*g, dbl);
  EXPECT_EQ(s.gain, asPair.gain);
  EXPECT_EQ(s.outlook, asPair.outlook);
  EXPECT_EQ(s.gain, 10.0f) << "the pair passes the leader, Ambrell, by one";
  EXPECT_EQ(d.gain, 0.0f);
  EXPECT_EQ(d.outlook, 0.0f);
  for (const Column& c : {s, o, d}) EXPECT_EQ(c.singles, 5.0f) << "two others, less one";
  EXPECT_EQ(s.doubles, 1.0f);
  EXPECT_EQ(d.doubles, 0.0f) << "no double left to pair with";
  EXPECT_FLOAT_EQ(o.estimate, 2 * (0 + 30 * 0.5f)) << "a pair of an artist with no value yet";
  // Rows (10, 0, 30, 5, 1) for the once-around single, the hidden one's estimate 30.1
  // left out with the outlook; depth counts in the last round too, and no double is zeroed.
  EXPECT_FLOAT_EQ(o.score, 0.5f * 10 + 0.25f * 5 + 4 * 1);
  EXPECT_FLOAT_EQ(s.score, 0.5f * 10 + 0.25f * 5 + 4 * 1);
  EXPECT_FLOAT_EQ(d.score, 0.25f * 5);
}
