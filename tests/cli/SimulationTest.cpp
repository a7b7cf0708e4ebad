#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "Fuzz.h"
#include "Simulate.h"
#include "model/ScriptedOutside.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

std::string recordedSignature()
{
  std::ifstream in(std::string(CANVORA_SOURCE_DIR) + "/tests/cli/simulation-signature.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') return line;
  return {};
}

}  // namespace

TEST(Simulation, SignatureOfTheRecordedRun)
{
  nlohmann::ordered_json report = simulate({200, 1});
  EXPECT_EQ(report["unfinished"], 0);
  EXPECT_EQ(report["signature"].get<std::string>(), recordedSignature())
      << "game behaviour changed; if on purpose, record the new signature in tests/cli/simulation-signature.txt";
  // Every seat holding the most money when the game ends wins, counted here from the money
  // alone, game by game as simulate plays them: [67, 53, 53, 28] at this signature, 201
  // wins in 200 games, as one game ended in a tie of two seats.
  std::array<long, SeatCount + 1> wins{};
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Game g;
    handOverScriptedOutside(g);
    handOverComputerSeats(g);
    startup(g, false);
    g.random->seed(seed);
    NewGame(g);
    ASSERT_TRUE(autoplay(g)) << "seed " << seed;
    const Int most = *std::max_element(g.Money.begin() + 1, g.Money.end());
    for (int s = 1; s <= SeatCount; ++s) wins[s] += g.Money[s] == most;
  }
  for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(report["wins"][s - 1].get<long>(), wins[s]) << "seat " << s;
  EXPECT_EQ(report["roundsEndedByFifthPainting"].get<long>() + report["roundsEndedByEmptyHands"].get<long>(), 800);

  nlohmann::ordered_json again = simulate({200, 1});
  report.erase("gamesPerSecond");
  again.erase("gamesPerSecond");
  EXPECT_EQ(again, report);
  EXPECT_NE(simulate({20, 2})["signature"], simulate({20, 1})["signature"]);
}

// The games are shared among the threads by seed and taken back in seed order, so the whole
// report, signature included, is the same for any number of threads; an odd number of games
// leaves the threads unequal shares.
TEST(Simulation, TheReportIsTheSameForAnyNumberOfThreads)
{
  SimulationOptions options{31, 11, 1};
  nlohmann::ordered_json one = simulate(options);
  one.erase("gamesPerSecond");
  for (const int threads : {2, 3, 8}) {
    options.threads = threads;
    nlohmann::ordered_json more = simulate(options);
    more.erase("gamesPerSecond");
    EXPECT_EQ(more, one) << threads << " threads";
  }

  const char* argv[] = {"canvora-cli", "simulate", "--games", "31", "--seed", "11", "--threads", "2"};
  std::ostringstream out, err;
  ASSERT_EQ(simulateCommand(8, const_cast<char**>(argv), out, err), 0) << err.str();
  nlohmann::ordered_json printed = nlohmann::ordered_json::parse(out.str());
  printed.erase("gamesPerSecond");
  EXPECT_EQ(printed, one);
}

TEST(Fuzz, ShortRunFindsNothing)
{
  std::ostringstream out, err;
  EXPECT_EQ(fuzz({30000, 7}, out, err), 0) << err.str();
  const auto summary = nlohmann::json::parse(out.str());
  EXPECT_GT(summary["gamesFinished"].get<long>(), 0);
}

}  // namespace canvora::cli
