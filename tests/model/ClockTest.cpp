/*
 * Checks secondsSinceMidnightAt, which turns a clock time into float seconds since midnight. A
 * whole second must stay in 0..86400, and the milliseconds after it must appear as a fraction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/Clock.h"

using namespace canvora;
using namespace std::chrono;

TEST(Clock, KeepsTheFractionOfTheSecond)
{
  // Late in the day single precision holds the time to about a hundredth of a second.
  const auto second = floor<seconds>(system_clock::now());
  const float whole = secondsSinceMidnightAt(second);
  const std::pair<milliseconds, double> cases[] = {
      {milliseconds(0), 0.0}, {milliseconds(250), 0.25}, {milliseconds(500), 0.5}, {milliseconds(990), 0.99}};
  for (const auto& [offset, fraction] : cases) {
    const float reading = secondsSinceMidnightAt(second + offset);
    EXPECT_NEAR(reading - whole, fraction, 0.01) << offset.count();
    // Flooring each reading back to the whole second shows that the fraction never spills into the
    // next second.
    EXPECT_EQ(std::floor(reading), whole) << offset.count();
  }
  EXPECT_NE(secondsSinceMidnightAt(second + milliseconds(100)), secondsSinceMidnightAt(second + milliseconds(600)));
  EXPECT_GE(whole, 0.0f);
  EXPECT_LT(whole, 86400.0f);
}
