// The driver's hint: a line for each kind of decision Doris faces, the game left as it was;
// and its level, the computer seats of the next new game.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Driver.h"
#include "ai/BuiltInWeightSets.h"
#include "players/Autopilot.h"
#include "players/SearchMoves.h"

using namespace canvora;
using cli::Driver;

namespace {

struct ScriptRun {
  int code;
  std::string out;
};

// `out` is cleared first, so the result holds only this script's output; `err` is not cleared and
// gathers every line across runs.
ScriptRun run(Driver& d, std::ostringstream& out, const std::string& script)
{
  out.str("");
  std::istringstream in(script);
  const int code = d.run(in);
  return {code, out.str()};
}

// The hint's first words, which name the move: "Hint: bid", "Hint: offer your" ...
std::string moveWords(const std::string& line)
{
  // Searching from index 6 skips "Hint: ", and the move's words end at the first ';' or '.'.
  const std::size_t stop = line.find_first_of(";.", 6);
  std::string words = line.substr(0, stop);
  // The amount is dropped from moves that carry one, so "Hint: bid 12" and "Hint: bid 30" fall
  // into the same group, "Hint: bid".
  for (const char* amountFollows : {"Hint: bid", "Hint: buy at", "Hint: do not buy at", "Hint: set your price at"})
    if (words.starts_with(amountFollows)) return amountFollows;
  // Keeps "Hint:" and the two words after it. Trace for "Hint: offer your …": find(' ', 6) is 11,
  // the next space is at 16, and substr(0, 16) is "Hint: offer your".
  if (words.starts_with("Hint: offer your") || words.starts_with("Hint: add your") ||
      words.starts_with("Hint: complete"))
    return words.substr(0, words.find(' ', words.find(' ', 6) + 1));
  // Any other hint keeps all its words up to the stop, so the trailing period of "…decide now." is
  // dropped.
  return words;
}

}  // namespace

TEST(HintCommand, SaysWhatToDoInEachKindOfDecisionAndLeavesTheGameAsItWas)
{
  std::map<int, std::set<std::string>> movesByState;
  for (int seed = 1; seed <= 4; ++seed) {
    std::ostringstream out, err;
    Driver d(out, err);
    ASSERT_EQ(run(d, out, "seed " + std::to_string(seed) + "\nnewgame\n").code, 0) << err.str();
    // Each game is stepped by the autopilot until it ends, with at most 400 steps per seed.
    for (int step = 0; d.game().GameState != State::GameOver && step < 400; ++step) {
      // Messages shown by the last step appear only in the next dump, so this dump clears them and
      // the two comparisons below see the same lists.
      run(d, out, "dump\n");  // the boxes the last step showed are dumped once
      const std::string before = run(d, out, "dump\nlog\n").out;
      const ScriptRun hint = run(d, out, "hint 2\n");
      ASSERT_EQ(hint.code, 0) << err.str();
      // Asking for a hint must change neither the dump nor the log.
      EXPECT_TRUE(run(d, out, "dump\nlog\n").out == before) << "seed " << seed << " step " << step;
      // Asking twice in the same position must give the same text.
      EXPECT_EQ(run(d, out, "hint 2\n").out, hint.out) << "asked twice, seed " << seed << " step " << step;
      // The only newline is the last character, so the hint is exactly one line.
      ASSERT_EQ(hint.out.find('\n'), hint.out.size() - 1) << hint.out;
      const std::string line = hint.out.substr(0, hint.out.size() - 1);
      if (!dorisDecides(d.game())) {
        EXPECT_EQ(line, "Hint: there is nothing for you to decide now.") << "state " << d.game().GameState;
      }
      // Moves are grouped by game state, so the checks below can ask which moves each state
      // produced.
      movesByState[d.game().GameState].insert(moveWords(line));
      ASSERT_TRUE(autopilotStep(d.game()));
    }
  }
  EXPECT_TRUE(movesByState[State::HumanPicks].contains("Hint: offer your")) << ::testing::PrintToString(movesByState);
  EXPECT_TRUE(movesByState[State::HumanSetsPrice].contains("Hint: set your price at"));
  for (const char* move : {"Hint: bid", "Hint: pass", "Hint: buy at"})
    EXPECT_TRUE(movesByState[State::AwaitingBid].contains(move)) << move;
  EXPECT_FALSE(movesByState[State::HumanMayComplete].empty());
  EXPECT_EQ(movesByState[State::Settled], std::set<std::string>{"Hint: there is nothing for you to decide now"});

  std::ostringstream out, err;
  Driver d(out, err);
  // `hint` takes a number of playouts from 1 to 100000; 0 is refused.
  EXPECT_NE(run(d, out, "newgame\nhint 0\n").code, 0);
  EXPECT_NE(err.str().find("hint's playouts 0 out of range 1..100000"), std::string::npos) << err.str();
}

TEST(LevelCommand, ChoosesTheComputerSeatsOfTheNextNewGameOnly)
{
  const std::pair<const char*, const char*> levels[] = {
      {"beginner", "baseline"}, {"standard", "generation1"}, {"expert", "shipped"}, {"master", "shipped"}};
  for (const auto& [level, set] : levels) {
    std::ostringstream out, err;
    Driver d(out, err);
    ASSERT_EQ(run(d, out, "seed 2\nnewgame\n").code, 0);
    // The hash of the weights in play, taken before `level`, to show the running game keeps its
    // seats.
    const std::string before = weightsHash(d.game());
    ASSERT_EQ(run(d, out, std::string("level ") + level + "\n").code, 0) << err.str();
    EXPECT_EQ(weightsHash(d.game()), before) << "the game in progress keeps its seats";
    ASSERT_EQ(run(d, out, "newgame\n").code, 0);
    // Mapping the hash back to a built-in set shows which set the new game's seats play with.
    const auto played = weightSetWithHash(weightsHash(d.game()));
    ASSERT_TRUE(played.has_value()) << level;
    EXPECT_EQ(weightSetName(*played), set) << level;
    // Master prices as Expert and its seats look ahead: the game keeps a replay point for them.
    EXPECT_EQ(d.game().replay != nullptr, std::string(level) == "master") << level;
    EXPECT_EQ(d.game().opponents,
              std::string(level) == "master" ? "Master" : std::string(1, level[0] - 32) + (level + 1));
  }
  std::ostringstream out, err;
  Driver d(out, err);
  // An unknown level is refused with BadLine, and the message lists the four levels.
  EXPECT_EQ(run(d, out, "level grandmaster\n").code, cli::ExitCode::BadLine);
  EXPECT_NE(err.str().find("no level 'grandmaster': beginner, standard, expert or master"), std::string::npos)
      << err.str();
}
