#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    const auto& share = t["winShare"][seat];
    EXPECT_LE(share["low"].get<double>(), share["share"].get<double>()) << seat;
    EXPECT_GE(share["high"].get<double>(), share["share"].get<double>()) << seat;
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

TEST(Tournament, AFolderWithoutTablesIsRefused)
{
  const char* argv[] = {"canvora-cli", "tournament", "--games", "1", "--seat2", "/nonexistent/tables"};
  std::ostringstream out, err;
  EXPECT_EQ(tournamentCommand(6, const_cast<char**>(argv), out, err), 2);
  EXPECT_NE(err.str().find("/nonexistent/tables"), std::string::npos);
}

}  // namespace canvora::cli
