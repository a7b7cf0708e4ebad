#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "model/Random.h"
#include "support/ScriptedRandom.h"

using namespace canvora;

TEST(Random, DrawCoversOneToKAndNeverBeyond)
{
  fixture::ScriptedRandom edges({0.0, 0.25, 0.9999999999999999});
  EXPECT_EQ(randomDraw(edges, 70), 1);
  EXPECT_EQ(randomDraw(edges, 4), 2);
  EXPECT_EQ(randomDraw(edges, 70), 70);

  SeededRandom seeded(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int draw = randomDraw(seeded, 70);
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 70);
    seen.insert(draw);
  }
  EXPECT_EQ(seen.size(), 70u);
}

TEST(Random, SameSeedSameSequence)
{
  SeededRandom first(42), second(42), other(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double value = first.next();
    EXPECT_EQ(value, second.next());
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
    differs |= value != other.next();
  }
  EXPECT_TRUE(differs);
  first.seed(42);
  second.seed(42);
  EXPECT_EQ(first.next(), second.next());
}

// The first outputs of SplitMix64 for seeds 0 and 1, high 32 bits (seed 0 gives the
// published 0xE220A8397B1DCDAF first), so a changed signature tells whether the generator
// moved or the rules did.
TEST(Random, FirstOutputsArePinned)
{
  struct Case {
    std::uint64_t seed;
    std::array<std::uint32_t, 5> high;
  };
  const Case cases[] = {
      {0, {0xE220A839u, 1853398634u, 113532184u, 4169906344u, 456755562u}},
      {1, {2433363436u, 3203108257u, 4170425070u, 1908508304u, 1908102360u}},
  };
  for (const Case& c : cases) {
    SeededRandom random(c.seed);
    for (std::size_t i = 0; i < c.high.size(); ++i)
      EXPECT_EQ(random.next(), c.high[i] * 0x1p-32) << "seed " << c.seed << " output " << i;
  }
  // A draw of 1..70 is the whole part of 70 r + 1: 2433363436 / 2^32 * 70 = 39.66.
  SeededRandom draws(1);
  EXPECT_EQ(randomDraw(draws, 70), 40);
  EXPECT_EQ(randomDraw(draws, 70), 53);  // 3203108257 / 2^32 * 70 = 52.20
  EXPECT_EQ(randomDraw(draws, 4), 4);    // 4170425070 / 2^32 * 4 = 3.88
}
