#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Confidence.h"
#include "Simulate.h"
#include "Tournament.h"
#include "ai/EmbeddedTables.h"

namespace canvora::cli {
namespace {

// The game's own tables written out as a folder, so a set read from files can be held
// against the one built in.
std::filesystem::path shippedTablesFolder()
{
  const auto folder = std::filesystem::temp_directory_path() / "canvora-tournament-test";
  std::filesystem::create_directories(folder);
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
    std::ofstream out(folder / (std::string(name) + ".txt"), std::ios::binary);
    out << embeddedTable(name);
  }
  return folder;
}

}  // namespace

TEST(Tournament, WithoutSetsItPlaysTheSimulatorsGamesAndBracketsEveryShare)
{
  const nlohmann::ordered_json t = tournament({40, 3, {}});
  const nlohmann::ordered_json s = simulate({40, 3});
  EXPECT_EQ(t["wins"], s["wins"]);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_NEAR(t["money"][seat]["mean"].get<double>(), s["moneyMean"][seat].get<double>(), 0.006) << seat;
    EXPECT_EQ(t["winShare"][seat], wilson(t["wins"][seat].get<long>(), 40)) << seat;
  }
}

// Worked by hand with z = 1.959964, z^2 = 3.841459, for k of n: share p = k/n, centre
// (p + z^2/2n) / (1 + z^2/n), half-width z sqrt(p(1 - p)/n + z^2/4n^2) / (1 + z^2/n).
TEST(Tournament, WilsonIntervalsWorkedByHand)
{
  struct Case {
    long k, n;
    double share, low, high;
  };
  const Case cases[] = {
      // centre (0.5 + 0.04802) / 1.09604 = 0.5; half 1.959964 * sqrt(0.00625 + 0.00060) / 1.09604 = 0.1480
      {20, 40, 0.5, 0.352, 0.648},
      // centre = half = (3.841459 / 20) / 1.384146 = 0.13877: the interval starts at 0
      {0, 10, 0.0, 0.0, 0.2775},
      // the mirror of 0 of 10
      {10, 10, 1.0, 0.7225, 1.0},
      // centre (0.25 + 0.48018) / 1.96036 = 0.37247; half 1.959964 * sqrt(0.046875 + 0.060023) / 1.96036 = 0.32689
      {1, 4, 0.25, 0.0456, 0.6994},
  };
  for (const Case& c : cases) {
    const nlohmann::ordered_json w = wilson(c.k, c.n);
    EXPECT_EQ(w["share"].get<double>(), c.share) << c.k << " of " << c.n;
    EXPECT_EQ(w["low"].get<double>(), c.low) << c.k << " of " << c.n;
    EXPECT_EQ(w["high"].get<double>(), c.high) << c.k << " of " << c.n;
  }
}

TEST(Tournament, ASetReadFromAFolderPlaysAsTheBuiltInOne)
{
  TournamentOptions fromFiles{30, 5, {}};
  const std::string folder = shippedTablesFolder().string();
  fromFiles.sets = {"", folder, "shipped", folder, folder};
  nlohmann::ordered_json a = tournament(fromFiles), b = tournament({30, 5, {}});
  a.erase("sets");
  b.erase("sets");
  EXPECT_EQ(a, b);
}

// Seats with sets of their own, which every thread's game shares; the report must not depend
// on how the games were shared out.
TEST(Tournament, TheReportIsTheSameForAnyNumberOfThreads)
{
  TournamentOptions options{25, 7, {}};
  const std::string folder = shippedTablesFolder().string();
  options.sets = {"", "shipped", folder, "shipped", folder};
  options.human = "random";  // a player with draws of its own, one in every thread
  const nlohmann::ordered_json one = tournament(options);
  for (const int threads : {2, 3}) {
    options.threads = threads;
    EXPECT_EQ(tournament(options), one) << threads << " threads";
  }
}

TEST(Tournament, AFolderWithoutTablesIsRefused)
{
  const char* argv[] = {"canvora-cli", "tournament", "--games", "1", "--seat2", "/nonexistent/tables"};
  std::ostringstream out, err;
  EXPECT_EQ(tournamentCommand(6, const_cast<char**>(argv), out, err), 2);
  EXPECT_NE(err.str().find("/nonexistent/tables"), std::string::npos);
}

TEST(Tournament, TheHumanSeatTakesEachPlayerOfTheLadder)
{
  const char* argv[] = {"canvora-cli", "tournament", "--games", "20",       "--seed",
                        "2",           "--human",    "ladder",  "--budget", "1"};
  std::ostringstream out, err;
  ASSERT_EQ(tournamentCommand(10, const_cast<char**>(argv), out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::vector<std::string> humans;
  while (std::getline(lines, line)) {
    const auto report = nlohmann::ordered_json::parse(line);
    humans.push_back(report["human"].get<std::string>());
    EXPECT_EQ(report["unfinished"], 0);
    // The computer seats' round-1 purchases above their payout, over all three seats.
    const auto& round1 = report["purchases"][0];
    // Each seat's overpaid share times its paintings gives back its count (shares keep four
    // decimals, far fewer than 10 000 paintings); the three together make the interval.
    long computerPaintings = 0, computerOverpaid = 0;
    for (int seat = 0; seat < 3; ++seat) {
      const long paintings = round1["paintings"][seat].get<long>();
      computerPaintings += paintings;
      computerOverpaid += std::lround(round1["overpaidShare"][seat].get<double>() * paintings);
    }
    EXPECT_GT(computerPaintings, 0);
    EXPECT_EQ(round1["computerOverpaidShare"], wilson(computerOverpaid, computerPaintings));
  }
  EXPECT_EQ(humans, (std::vector<std::string>{"autopilot", "passive", "random", "value", "search"}));

  // The autopilot's report is the plain tournament's; a passive Doris buys nothing at a price.
  TournamentOptions plain{20, 2, {}}, passive{20, 2, {}};
  passive.human = "passive";
  const auto a = tournament(plain), p = tournament(passive);
  EXPECT_EQ(nlohmann::ordered_json::parse(out.str().substr(0, out.str().find('\n'))), a);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(p["purchases"][r]["meanPrice"][3], 0.0) << r;
}

TEST(Tournament, AnyPlayerTakesSeatsOneToThreeAndTheComputerIsTheDefault)
{
  TournamentOptions plain{12, 4, {}}, computer{12, 4, {}}, others{12, 4, {}}, searching{4, 4, {}};
  computer.players = {"", "computer", "computer", "computer"};
  others.players = {"", "value", "random", "autopilot"};
  searching.players = {"", "computer", "search", "computer"};
  searching.budget = 2;
  const auto a = tournament(plain), c = tournament(computer), o = tournament(others), s = tournament(searching);
  EXPECT_EQ(a, c);
  EXPECT_EQ(o["players"], (nlohmann::ordered_json{"value", "random", "autopilot", "autopilot"}));
  EXPECT_EQ(o["unfinished"], 0);
  EXPECT_NE(o["money"], a["money"]);
  EXPECT_EQ(s["players"], (nlohmann::ordered_json{"computer", "search", "computer", "autopilot"}));
  EXPECT_EQ(s["budget"], 2);
  EXPECT_EQ(s["unfinished"], 0);

  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case refused[] = {
      {{"--player2", "greedy"}, "no player 'greedy' for seat 2"},
      {{"--player1", "greedy"}, "no player 'greedy' for seat 1"},
      {{"--budget", "0"}, "--budget"},
  };
  for (const Case& c : refused) {
    std::vector<const char*> argv{"canvora-cli", "tournament", "--games", "1"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    EXPECT_EQ(tournamentCommand(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), out, err), 2);
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
}

TEST(Tournament, AnUnknownHumanIsRefused)
{
  const char* argv[] = {"canvora-cli", "tournament", "--games", "1", "--human", "greedy"};
  std::ostringstream out, err;
  EXPECT_EQ(tournamentCommand(6, const_cast<char**>(argv), out, err), 2);
  EXPECT_NE(err.str().find("greedy"), std::string::npos);
}

}  // namespace canvora::cli
