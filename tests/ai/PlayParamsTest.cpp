/*
 * Tests featureWeights, which gives five feature weights for a seat, round and stage. The shipped
 * tables must give the listed vectors for every seat. Zeroing one seat's ParamSet or ParamRow
 * entry leaves only one of the two summed parts, so an untouched seat's weight is their sum.
 */
#include "ai/PlayParams.h"

#include <gtest/gtest.h>

#include <array>

#include "support/GameFixture.h"

using namespace canvora;

TEST(FeatureWeights, ShippedTablesByRoundAndStage)
{
  struct Case {
    int round, stage;
    // Only entries 1 to 5 are compared; entry 0 is padding so indices match the features.
    std::array<double, 6> w;  // [1..5]
  };
  const Case cases[] = {
      {1, 0, {0, -7.32, 16.06, -12.587, 41.21, 62.64}}, {3, 1, {0, 19.13, 20.52, 40.95, -1.23, 20.63}},
      {3, 2, {0, 21.08, 28.32, 31.12, 3.33, 16.15}},    {4, 0, {0, 21.81, 40.1, 31.5, 14.89, -8.3}},
      {4, 3, {0, 35.69, 28.32, 54.01, -7.7, -10.3}},
  };
  const auto g = fixture::loadedGame();
  // Every seat keeps its loaded columns here, so all four seats must read the same values.
  for (const Case& c : cases)
    for (int seat = 1; seat <= 4; ++seat) {
      const auto w = featureWeights(*g, seat, c.round, c.stage);
      for (int j = 1; j <= 5; ++j)
        EXPECT_NEAR(w[j], c.w[j], 1e-5) << "round " << c.round << ", stage " << c.stage << ", feature " << j;
    }
}

TEST(FeatureWeights, EachSeatReadsItsOwnColumns)
{
  auto g = fixture::loadedGame();
  g->ParamSet[2] = 0;  // column 0 is never written: only the stage adjustment is left
  g->ParamRow[3] = 0;  // and here only the round's base weight
  const auto base = featureWeights(*g, 1, 2, 1);
  const auto noBase = featureWeights(*g, 2, 2, 1);
  const auto noStage = featureWeights(*g, 3, 2, 1);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(noBase[j], g->PlayParamB[5 + j][1]) << j;
    EXPECT_EQ(noStage[j], g->PlayParamA[5 + j][1]) << j;
    // Seat 1 still reads both columns, so each of its weights equals the two single-part weights
    // of seats 2 and 3 added.
    EXPECT_EQ(base[j], noBase[j] + noStage[j]) << j;
  }
}
