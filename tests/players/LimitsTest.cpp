/*
 * Table-driven checks of `computerLimit` and `computerFixedPrice`, which turn a network output
 * `N`, a top value, the double and seller flags and the seat's money into an amount. The case
 * names carry the rules tested: the 0.24 threshold, doubling after rounding, the seller's
 * discount, the cap at the seat's money, and a price of 0 raised to 1 unless the seller has no
 * money.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "players/Limits.h"

using namespace canvora;

namespace {
// The nearest float above 0.24f. At top value 60, 0.24 still gives 14 while this value gives 37,
// which pins the threshold to exactly 0.24.
const float justAbove = std::nextafter(0.24f, 1.0f);
}

TEST(Limits, NetworkOutputToLimit)
{
  struct Case {
    const char* name;
    float N;
    int topValue;
    bool isDouble, isSeller;
    int money, expected;
  };
  const Case cases[] = {
      {"0.24 uses the lower formula", 0.24f, 30, false, false, 100, 7},
      {"0.24 at TopValue 60", 0.24f, 60, false, false, 100, 14},
      {"just above 0.24 at TopValue 60", justAbove, 60, false, false, 100, 37},
      {"round 1 double at 0.5", 0.5f, 30, true, false, 100, 30},
      {"round 1 single at 0.5", 0.5f, 30, false, false, 100, 15},
      {"low double is doubled after rounding", 0.1f, 30, true, false, 100, 6},
      {"seller's 20 becomes 11", 2.0f / 3.0f, 30, false, true, 100, 11},
      {"capped at the seat's money", 0.9f, 90, false, false, 40, 40},
      {"seller capped after the discount", 0.9f, 90, false, true, 30, 30},
      {"nothing for no money", 0.9f, 30, false, false, 0, 0},
  };
  // Each failure names its case, since all the cases share one expectation.
  for (const Case& c : cases)
    EXPECT_EQ(computerLimit(c.N, c.topValue, c.isDouble, c.isSeller, c.money), c.expected) << c.name;
}

TEST(Limits, ComputerSellersFixedPrice)
{
  struct Case {
    const char* name;
    float N;
    int topValue;
    bool isDouble;
    int money, expected;
  };
  // The factor handed to every fixed-price case. The first two cases show it left out for a low
  // single (6) but used for a low double (10).
  const float F = 0.84f;
  const Case cases[] = {
      {"low output ignores the factor for a single", 0.2f, 30, false, 100, 6},
      {"low output double: 2 x P x F", 0.2f, 30, true, 100, 10},
      {"above the threshold", 0.5f, 60, false, 100, 43},
      {"above the threshold, double", 0.5f, 60, true, 100, 85},
      {"a price of 0 becomes 1", 0.01f, 30, false, 100, 1},
      {"no more than the seller's money", 0.9f, 90, false, 20, 20},
      {"a seller without money sets 0", 0.01f, 30, false, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(computerFixedPrice(c.N, F, c.topValue, c.isDouble, c.money), c.expected) << c.name;
}
