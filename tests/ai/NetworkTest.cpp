#include "ai/Network.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <set>

#include "ai/InputEncoding.h"
#include "ai/NetworkLayout.h"
#include "ai/NetworkReference.h"
#include "model/Catalogue.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Every weight of every round 0, then `w` for the connections named.
struct Connection {
  int From, Tzo;
  float weight;
};
void onlyWeights(Game& g, std::initializer_list<Connection> w)
{
  g.Weights = {};
  for (int round = 1; round <= RoundCount; ++round)
    for (const Connection& c : w) g.Weights[weightNumber(c.From, c.Tzo)][round] = c.weight;
  layOutNetwork(g.network, g);
}

// Both passes over the inputs as they stand; they must agree on every cell they write.
// `reference` holds the same weights as g.
void expectSamePass(Game& g, GameRecord& reference)
{
  reference.networkCells = g.networkCells;
  reference.Round = g.Round;
  referenceForwardPass(reference);
  calcneurons(g, 1, 1, LotSize::Single, 0, NetworkInputs::AsTheyStand);
  for (int u = FirstHidden; u <= OutputCell; ++u)
    ASSERT_EQ(bits(g.networkCells[u]), bits(reference.networkCells[u]))
        << "cell " << u << ": " << g.networkCells[u] << " vs " << reference.networkCells[u];
}

std::unique_ptr<GameRecord> copyOf(const Game& g) { return std::make_unique<GameRecord>(g); }

}  // namespace

TEST(WeightNumber, NumbersEveryConnectionOnceInTableOrder)
{
  struct Case {
    int From, Tzo, number;
  };
  const Case cases[] = {
      {1, 96, 1},     {95, 96, 95},    {1, 97, 96},      {95, 135, 3800}, {0, 96, 3801},
      {0, 135, 3840}, {96, 136, 3841}, {135, 136, 3880}, {0, 136, 3881},
  };
  for (const Case& c : cases) EXPECT_EQ(weightNumber(c.From, c.Tzo), c.number) << c.From << " -> " << c.Tzo;

  std::set<int> seen;
  for (int u = FirstHidden; u < OutputCell; ++u) {
    for (int j = 0; j <= InputCount; ++j) seen.insert(weightNumber(j, u));
    seen.insert(weightNumber(u, OutputCell));
  }
  seen.insert(weightNumber(0, OutputCell));
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(WeightCount));
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), WeightCount);
}

TEST(Activation, KnownValuesAndTheClamp)
{
  EXPECT_EQ(hiddenActivation(0), 0.0f);
  EXPECT_NEAR(hiddenActivation(4), 0.7615942f, 1e-7);
  EXPECT_NEAR(hiddenActivation(-4), -0.7615942f, 1e-7);
  EXPECT_EQ(outputActivation(0), 0.5f);
  EXPECT_NEAR(outputActivation(2), 0.7310586f, 1e-7);
  EXPECT_EQ(hiddenActivation(500), 1.0f);
  EXPECT_EQ(hiddenActivation(-500), -1.0f);
  EXPECT_EQ(outputActivation(500), 1.0f);
  EXPECT_EQ(outputActivation(-500), 0.0f);

  struct Case {
    float sum, clamped;
  };
  const Case cases[] = {{500.0f, 500.0f}, {500.5f, 500.0f}, {-731.0f, -500.0f}, {-500.0f, -500.0f}, {3.25f, 3.25f}};
  for (const Case& c : cases) EXPECT_EQ(clampSum(c.sum), c.clamped) << c.sum;
}

namespace {

// The last float, walking from `start` towards 0, that still activates to exactly `limit`.
float saturationEdge(float start, float limit)
{
  if (hiddenActivation(start) != limit) return std::numeric_limits<float>::infinity() * limit;
  float edge = start;
  for (float next = std::nextafter(edge, 0.0f); hiddenActivation(next) == limit; next = std::nextafter(edge, 0.0f))
    edge = next;
  return edge;
}

}  // namespace

// The shipped bounds against a walk over the floats. At |sum| = 37 the power is e^-18.5 (or
// its inverse), under 2^-26.6: the double result lies within 2^-25.6 of 1 or -1, inside the
// half step of a float there (2^-25) by far more than the few double roundings on the way,
// and only gets closer further out; so the walk starts there and goes inwards.
TEST(Activation, SaturationBoundsAreWhereTheWalkOverTheFloatsEnds)
{
  constexpr ActivationBounds b = activationBounds();
  EXPECT_EQ(bits(b.saturatedAbove), bits(saturationEdge(37.0f, 1.0f)));
  EXPECT_EQ(bits(b.saturatedBelow), bits(saturationEdge(-37.0f, -1.0f)));
  EXPECT_EQ(hiddenActivation(b.saturatedAbove), 1.0f);
  EXPECT_NE(hiddenActivation(std::nextafter(b.saturatedAbove, 0.0f)), 1.0f);
  EXPECT_EQ(hiddenActivation(b.saturatedBelow), -1.0f);
  EXPECT_NE(hiddenActivation(std::nextafter(b.saturatedBelow, 0.0f)), -1.0f);

  // From the bounds out to the clamp, sampled every few hundred floats.
  for (float x = b.saturatedAbove; x <= 500.0f; x = std::nextafter(x + x * 3e-5f, 1e9f)) {
    ASSERT_EQ(hiddenActivation(x), 1.0f) << x;
    ASSERT_EQ(hiddenActivation(-x), -1.0f) << -x;
  }
}

TEST(Network, AllZeroWeightsGiveOneHalf)
{
  auto g = fixture::loadedGame();
  onlyWeights(*g, {});
  g->Round = 2;
  for (int j = 1; j <= InputCount; ++j) g->networkCells[j] = static_cast<float>(j % 7) - 3.0f;
  EXPECT_EQ(calcneurons(*g, 1, 1, LotSize::Single, 0, NetworkInputs::AsTheyStand), 0.5f);
  for (int u = FirstHidden; u < OutputCell; ++u) EXPECT_EQ(g->networkCells[u], 0.0f) << u;
}

TEST(Network, SumsBeyondTheClampSaturate)
{
  struct Case {
    float hiddenSum, outputSum;
    float hidden, output;
  };
  const Case cases[] = {
      {500.0f, 500.0f, 1.0f, 1.0f},
      {500.5f, 500.5f, 1.0f, 1.0f},
      {-731.0f, -731.0f, -1.0f, 0.0f},
      {4.0f, 2.0f, 0.7615942f, 0.7310586f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hiddenSum);
    auto g = fixture::loadedGame();
    // Hidden unit 1 sums input 1 (held at 1); the output sums nothing but its bias.
    onlyWeights(*g, {{1, FirstHidden, c.hiddenSum}, {0, OutputCell, -c.outputSum}});
    g->Round = 1;
    g->networkCells.fill(0);
    g->networkCells[1] = 1;
    expectSamePass(*g, *copyOf(*g));
    EXPECT_NEAR(g->networkCells[FirstHidden], c.hidden, 1e-7);
    EXPECT_NEAR(g->networkCells[OutputCell], c.output, 1e-7);
  }
}

TEST(Network, InputsAsTheyStandAreEvaluatedAgainUnencoded)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g);
  const float first = calcneurons(*g, 2, 3, LotSize::Single, 1);
  const auto inputs = g->networkCells;
  for (int n = 1; n <= CardCount; ++n)
    if (g->CardLoc[n] == 2) g->CardLoc[n] = Loc::FirstBought;  // the state moves on
  g->ArtValue[3][1] = 30;

  EXPECT_EQ(bits(calcneurons(*g, 2, 3, LotSize::Single, 1, NetworkInputs::AsTheyStand)), bits(first));
  for (int j = 1; j <= InputCount; ++j) EXPECT_EQ(bits(g->networkCells[j]), bits(inputs[j])) << j;
  EXPECT_NE(calcneurons(*g, 2, 3, LotSize::Single, 1), first) << "the changed state should show once re-encoded";
}

TEST(Network, EachRoundUsesItsOwnWeightSet)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g);
  std::set<std::uint32_t> outputs;
  for (int round = 1; round <= RoundCount; ++round) {
    g->Round = static_cast<Int>(round);
    outputs.insert(bits(calcneurons(*g, 1, 2, LotSize::Single, 3)));
  }
  EXPECT_EQ(outputs.size(), 4u);
}

// The laid-out pass against the unit-by-unit loop, over inputs from real encodings and over
// inputs scaled so that hidden sums fall on both sides of the saturation bounds and the clamp.
TEST(Network, LaidOutPassEqualsTheReferenceBitForBit)
{
  auto g = fixture::loadedGame();
  const auto reference = copyOf(*g);
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> loc(0, 10), seat(1, 4), art(1, 5), seller(0, 4), value(0, 3);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<double> octave(-6.0, 9.0);
  int saturated = 0, open = 0;

  for (int round = 1; round <= RoundCount; ++round) {
    g->Round = static_cast<Int>(round);
    for (int trial = 0; trial < 1000; ++trial) {
      if (trial % 2 == 0) {
        for (int n = 1; n <= CardCount; ++n) g->CardLoc[n] = static_cast<Int>(loc(rng));
        for (int a = 1; a <= ArtistCount; ++a)
          for (int r = 1; r <= RoundCount; ++r) g->ArtValue[a][r] = static_cast<Int>(10 * value(rng));
        g->networkCells.fill(0);
        encodeNetworkInputs(*g, seat(rng), art(rng), rng() % 2 ? LotSize::Double : LotSize::Single, seller(rng));
      } else {
        const float scale = static_cast<float>(std::exp2(octave(rng)));
        for (int j = 1; j <= InputCount; ++j) g->networkCells[j] = unit(rng) * scale;
      }
      ASSERT_NO_FATAL_FAILURE(expectSamePass(*g, *reference)) << "round " << round << ", trial " << trial;
      for (int u = FirstHidden; u < OutputCell; ++u) ++(std::fabs(g->networkCells[u]) == 1.0f ? saturated : open);
    }
  }
  EXPECT_GT(saturated, 5000);
  EXPECT_GT(open, 5000);
}

// Hidden unit h sums input h alone with weight 1, so each unit's sum is exactly the input
// given: walk the floats across both saturation bounds, forty at a time.
TEST(Network, LaidOutPassEqualsTheReferenceAcrossTheSaturationBounds)
{
  auto g = fixture::loadedGame();
  g->Weights = {};
  for (int h = 1; h <= HiddenCount; ++h) g->Weights[weightNumber(h, InputCount + h)][1] = 1.0f;
  layOutNetwork(g->network, *g);
  g->Round = 1;
  const auto reference = copyOf(*g);
  constexpr ActivationBounds b = activationBounds();
  for (const float bound : {b.saturatedAbove, b.saturatedBelow}) {
    float x = bound;
    for (int step = 0; step < 400; ++step) x = std::nextafter(x, 0.0f);
    for (int pass = 0; pass < 20; ++pass) {
      g->networkCells.fill(0);
      for (int h = 1; h <= HiddenCount; ++h, x = std::nextafter(x, 2 * bound)) g->networkCells[h] = x;
      ASSERT_NO_FATAL_FAILURE(expectSamePass(*g, *reference)) << "near " << bound;
    }
  }
}
