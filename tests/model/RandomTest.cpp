#include <gtest/gtest.h>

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
