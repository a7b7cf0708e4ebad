// Play decides by the record alone: garbling every caption as soon as it is drawn leaves
// every game the simulator and the fuzzer play exactly as it was.

#include <gtest/gtest.h>

#include <sstream>

#include "Fuzz.h"
#include "Simulate.h"

namespace canvora::cli {
namespace {

TEST(ScrambledCaptions, LeaveTheSimulatedGamesAsTheyWere)
{
  SimulationOptions plain{200, 1};
  SimulationOptions scrambled = plain;
  scrambled.scrambleCaptions = true;
  nlohmann::ordered_json expected = simulate(plain), seen = simulate(scrambled);
  expected.erase("gamesPerSecond");
  seen.erase("gamesPerSecond");
  EXPECT_EQ(seen, expected);
}

TEST(ScrambledCaptions, LeaveTheFuzzedGamesAsTheyWere)
{
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    FuzzOptions plain{20000, seed};
    FuzzOptions scrambled = plain;
    scrambled.scrambleCaptions = true;
    std::ostringstream expected, seen, errors;
    ASSERT_EQ(fuzz(plain, expected, errors), 0) << errors.str();
    ASSERT_EQ(fuzz(scrambled, seen, errors), 0) << errors.str();
    EXPECT_EQ(seen.str(), expected.str()) << "seed " << seed;
    EXPECT_NE(expected.str().find("\"endState\""), std::string::npos);
  }
}

}  // namespace
}  // namespace canvora::cli
