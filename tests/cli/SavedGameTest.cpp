// A kept game comes back as it was: the same record, board and focus in a new game, and the
// same end from the same further play; a file that is not a sound save changes nothing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "Driver.h"
#include "Dump.h"
#include "Fuzz.h"
#include "ai/BuiltInWeightSets.h"
#include "model/Captions.h"
#include "model/PanelWords.h"
#include "model/StatusWords.h"
#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "rules/AuctionLogWriter.h"
#include "rules/DrawBoard.h"
#include "rules/Events.h"
#include "rules/SavedGame.h"

namespace canvora::cli {
namespace {

using nlohmann::json;

// A game as a new process starts it: the shipped tables, the computer seats, the outside
// world scripted.
std::unique_ptr<Game> newProcessGame() { return headlessGame(); }

std::string shown(const Game& g)
{
  return recordJson(g).dump() + "\n" + controlsJson(g.board).dump() + "\n" + g.board.focus;
}

// Where two long texts part, with a little of each, rather than both whole.
std::string parting(const std::string& seen, const std::string& expected)
{
  std::size_t at = 0;
  while (at < seen.size() && at < expected.size() && seen[at] == expected[at]) ++at;
  const std::size_t from = at < 60 ? 0 : at - 60;
  return "differs at " + std::to_string(at) + ":\n  " + seen.substr(from, 120) + "\n  " + expected.substr(from, 120);
}

// Evaluates its texts again, for the message, only when they differ.
#define EXPECT_SAME(seen, expected) EXPECT_TRUE((seen) == (expected)) << parting((seen), (expected))

// Whole games played by the autopilot, each saved at three moments and carried on from the
// save loaded into a new game: every load shows what was saved, and the games end exactly
// as the same games played without a break.
TEST(SavedGame, WholeGamesGoOnFromTheirSavesAsIfNeverBroken)
{
  SeededRandom moments(42);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    auto unbroken = newProcessGame();
    unbroken->random->seed(seed);
    ASSERT_EQ(clickControl(*unbroken, "menuStartNewGame"), InputResult::Handled);
    auto broken = newProcessGame();
    broken->random->seed(seed);
    clickControl(*broken, "menuStartNewGame");
    std::array<int, 3> breaks{};
    for (int& b : breaks) b = randomDraw(moments, 60) - 1;

    for (int step = 0; autopilotStep(*unbroken); ++step) {
      if (std::ranges::find(breaks, step) != breaks.end()) {
        const std::string saved = savedGameText(*broken);
        const std::string before = shown(*broken);
        const AuctionLog log = broken->auctionLog;
        broken = newProcessGame();
        ASSERT_EQ(loadSavedGame(*broken, saved), "") << "seed " << seed << " step " << step;
        ASSERT_TRUE(shown(*broken) == before)
            << "seed " << seed << " step " << step << " " << parting(shown(*broken), before);
        ASSERT_EQ(broken->auctionLog, log) << "seed " << seed << " step " << step;
      }
      ASSERT_TRUE(autopilotStep(*broken)) << "seed " << seed << " step " << step;
    }
    ASSERT_EQ(unbroken->GameState, State::GameOver) << "seed " << seed;
    EXPECT_SAME(shown(*broken), shown(*unbroken)) << "seed " << seed;
    EXPECT_EQ(broken->purchases.size(), unbroken->purchases.size()) << "seed " << seed;
    EXPECT_EQ(broken->winners, unbroken->winners) << "seed " << seed;
    EXPECT_EQ(broken->auctionLog, unbroken->auctionLog) << "seed " << seed;
  }
}

// At every moment of twenty whole games the game goes on from its save, loaded into the other
// of two games in turn: every load shows what was saved, and the games end as unbroken.
TEST(SavedGame, EveryMomentOfWholeGamesGoesOnFromItsSave)
{
  for (std::uint64_t seed = 301; seed <= 320; ++seed) {
    // New games each time: a table keeps the pictures of its hidden hand images from game to game.
    std::array<std::unique_ptr<Game>, 2> games = {newProcessGame(), newProcessGame()};
    auto unbroken = newProcessGame();
    unbroken->random->seed(seed);
    clickControl(*unbroken, "menuStartNewGame");
    int playing = 0;
    games[0]->random->seed(seed);
    clickControl(*games[0], "menuStartNewGame");
    for (int step = 0; autopilotStep(*unbroken); ++step) {
      Game& from = *games[playing];
      Game& to = *games[1 - playing];
      ASSERT_EQ(loadSavedGame(to, savedGameText(from)), "") << "seed " << seed << " step " << step;
      ASSERT_TRUE(shown(to) == shown(from))
          << "seed " << seed << " step " << step << " " << parting(shown(to), shown(from));
      ASSERT_EQ(to.auctionLog, from.auctionLog) << "seed " << seed << " step " << step;
      playing = 1 - playing;
      ASSERT_TRUE(autopilotStep(*games[playing])) << "seed " << seed << " step " << step;
    }
    EXPECT_SAME(shown(*games[playing]), shown(*unbroken)) << "seed " << seed;
  }
}

// Random input, with the game saved and loaded into a new game every few events: each
// load shows what was saved, and the events end in exactly the game they end in unbroken.
TEST(SavedGame, FuzzedGamesGoOnFromTheirSavesAsIfNeverBroken)
{
  for (const std::uint64_t seed : {1u, 2u}) {
    FuzzOptions unbroken{20000, seed};
    FuzzOptions reloading = unbroken;
    reloading.reloadEvery = 41;
    std::ostringstream expected, seen, errors;
    ASSERT_EQ(fuzz(unbroken, expected, errors), 0) << errors.str();
    ASSERT_EQ(fuzz(reloading, seen, errors), 0) << errors.str();
    EXPECT_EQ(seen.str(), expected.str()) << "seed " << seed;
  }
}

// The driver in two processes: the second loads what the first saved and dumps the same.
TEST(SavedGame, ANewProcessDumpsWhatTheFirstSaved)
{
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "canvora-saved.json";
  const Outcome first = runCli(
      "seed 5\nnewgame\nclick AW_pass\nanswer yes\nclick BW_confirm\ntype 7\nsave " + file.string() + "\ndump\n", true);
  ASSERT_EQ(first.code, 0) << first.err;
  const Outcome second = runCli("load " + file.string() + "\ndump\n", true);
  ASSERT_EQ(second.code, 0) << second.err;
  const json a = json::parse(first.out), b = json::parse(second.out);
  for (const char* part : {"record", "controls", "focus"}) EXPECT_SAME(b[part].dump(), a[part].dump()) << part;
}

// A save written by an earlier format still loads, its auction log as it was kept (empty
// before format 3; before format 4 a round's end tells no cause), and is the game its script
// plays today.
TEST(SavedGame, EveryEarlierFormatStillLoads)
{
  const std::filesystem::path saves = std::filesystem::path(CANVORA_SOURCE_DIR) / "tests/cli/saves";
  struct Saved {
    std::string name;
    int format;
    std::string script;  // `canvora-cli` saved the file after it
  };
  const std::vector<Saved> files = {
      {"format1-bid-standing.json", 1, "seed 11\nnewgame\nclick BidButton\n"},
      {"format2-second-lot.json", 2, "seed 23\nnewgame\nclick AW_pass\nclick BW_confirm\nclick BW_confirm\n"},
      // Round 1 ended by Axel's fifth Ambrell; in round 2 Doris passed on Clemens's fixed price.
      {"format3-round-ended.json", 3,
       "seed 3\nnewgame\n"
       "click AW_pass\nclick BW_confirm\nclick BW_confirm\nclick AW_pass\nclick BW_confirm\nclick BW_confirm\n"
       "dblclick 1\nclick AW_pass\nclick BW_confirm\nclick BW_confirm\n"
       "click AW_pass\nclick BW_confirm\nclick BW_confirm\nclick AW_pass\nclick BW_confirm\nclick BW_confirm\n"
       "click AW_pass\nclick BW_confirm\nclick BW_confirm\n"
       "dblclick 1\nclick AW_pass\nclick BW_confirm\nclick BW_confirm\nclick BW_confirm\nclick BW_confirm\n"
       "click AW_pass\nclick BW_confirm\n"},
      // A finished game: its history and the seats' accounts were kept as their words.
      {"format4-game-over.json", 4, "seed 1\nnewgame\nautoplay\n"},
      // Doris sets a fixed price, typed as "007".
      {"format5-price-typed.json", 5, "seed 2\nnewgame\ndblclick 4\ntype 007\n"},
      // Doris offered a card and the seats weighed it: the network's last output was the output cell.
      {"format6-offer-weighed.json", 6, "seed 4\nnewgame\ndblclick 3\n"},
      // Before format 8 a game did not name its level.
      {"format7-offer-kept.json", 7, "seed 6\nnewgame\ndblclick 2\n"},
  };
  for (const auto& [name, format, script] : files) {
    std::ostringstream out, err;
    Driver played(out, err), loaded(out, err);
    std::istringstream in(script);
    ASSERT_EQ(played.run(in), ExitCode::Ok) << err.str();
    ASSERT_EQ(loaded.execute("load " + (saves / name).string(), 1), ExitCode::Ok) << err.str();
    // The status line and the panel keep the words the file kept until play writes them
    // again, the kind line with the kind on offer; the rest, the Confirm caption and the bid
    // box read back into their facts among it, is the game the script plays today.
    std::ifstream file(saves / name);
    const json keptTable = json::parse(file)["record"]["table"];
    TableFacts& t = loaded.game().table;
    const TableFacts& today = played.game().table;
    if (format < 5) {  // from format 5 the status line is kept as phrases
      EXPECT_EQ(statusWords(t.status), keptTable["status"].get<std::string>()) << name;
      t.status = today.status;
    }
    if (format < 6) {  // from format 6 the panel, the Confirm caption and the bid box are kept as facts
      EXPECT_EQ(kindOnOffer(t), keptTable["kindOnOffer"].get<int>()) << name;
      for (auto [line, field] : {std::pair{&PanelLines::artist, "lotArtistLine"},
                                 {&PanelLines::kind, "lotKindLine"},
                                 {&PanelLines::seller, "lotSellerLine"},
                                 {&PanelLines::high, "lotHighLine"}}) {
        // A fixed price kept as "High: ?" is shown as the price it is.
        if (line != &PanelLines::high || !fixedPriceToDoris(loaded.game())) {
          EXPECT_EQ(panelLineWords(t.panel.*line), keptTable[field].get<std::string>()) << name << " " << field;
        }
      }
      t.panel = today.panel;
      redrawBoard(loaded.game());
      EXPECT_EQ(loaded.game().board.BW_confirm.caption, keptTable["confirmCaption"].get<std::string>()) << name;
      EXPECT_EQ(loaded.game().board.BidBox.caption, keptTable["bidBox"].get<std::string>()) << name;
    }
    if (format < 7) {  // named apart from format 7
      EXPECT_EQ(loaded.game().lastNetworkOutput, loaded.game().networkCells[OutputCell]) << name;
    }
    // Kept while the seats still thought on the game itself, the file's scratch tables hold
    // their thinking, which play never read; today it stays on the seats' own tables.
    Game& l = loaded.game();
    const Game& p = played.game();
    l.networkCells = p.networkCells;
    l.handScores = p.handScores;
    l.estimatedValue = p.estimatedValue;
    for (int a = 0; a <= ArtistCount; ++a) l.ArtValue[a][0] = p.ArtValue[a][0];
    EXPECT_SAME(shown(loaded.game()), shown(played.game())) << name;
    EXPECT_EQ(loaded.game().gameId, "") << name;  // added in format 2
    AuctionLog kept;                              // the log added in format 3, without the causes of format 4
    if (format >= 3) {
      kept = played.game().auctionLog;
      for (LogEntry& e : kept)
        if (e.event == LogEvent::RoundEnds && format < 4) e = {.event = e.event, .round = e.round};
    }
    EXPECT_EQ(loaded.game().auctionLog, kept) << name;
    const bool roundEnded = std::ranges::any_of(kept, [](const LogEntry& e) {
      return e.event == LogEvent::RoundEnds && logLine(e) == "Round " + std::to_string(e.round) + " ends.";
    });
    EXPECT_EQ(roundEnded, format == 3) << name;
    const std::size_t playedBefore = played.game().auctionLog.size();
    ASSERT_TRUE(autoplay(played.game()));
    ASSERT_TRUE(autoplay(loaded.game()));
    EXPECT_SAME(shown(loaded.game()), shown(played.game())) << name;
    // The loaded game's log goes on from what the file kept and then tells the same play.
    const AuctionLog& all = played.game().auctionLog;
    kept.insert(kept.end(), all.begin() + static_cast<std::ptrdiff_t>(playedBefore), all.end());
    EXPECT_EQ(loaded.game().auctionLog, kept) << name;
  }
}

// A round's end keeps what ended it: every round of a played game tells its cause in the
// file, and the log loads back as it was.
TEST(SavedGame, RoundEndsKeepTheirCause)
{
  auto g = newProcessGame();
  g->random->seed(6);
  clickControl(*g, "menuStartNewGame");
  ASSERT_TRUE(autoplay(*g));
  const std::string saved = savedGameText(*g);
  int told = 0;
  const json file = json::parse(saved);
  for (const json& e : file["auctionLog"])
    if (e["event"] == "roundEnds") {
      EXPECT_GE(e["cause"].get<int>(), 1) << e.dump();
      EXPECT_TRUE(e.contains("seat") && e.contains("artist")) << e.dump();
      ++told;
    }
  EXPECT_EQ(told, RoundCount);
  auto loaded = newProcessGame();
  ASSERT_EQ(loadSavedGame(*loaded, saved), "");
  EXPECT_EQ(loaded->auctionLog, g->auctionLog);
}

class BadSave : public ::testing::Test {
protected:
  void SetUp() override
  {
    g = newProcessGame();
    g->random->seed(3);
    clickControl(*g, "menuStartNewGame");
    for (int step = 0; step < 7; ++step) ASSERT_TRUE(autopilotStep(*g));
    good = json::parse(savedGameText(*g));
    // Another game to be replaced, which a refused file must leave exactly as it is.
    target = newProcessGame();
    target->random->seed(9);
    clickControl(*target, "menuStartNewGame");
    loadWeightSet(*target, target->network, WeightSet::Baseline);
    before = shown(*target);
    beforeRandom = *target->random->state();
    beforeLog = target->auctionLog;
  }

  std::unique_ptr<Game> g, target;
  json good;
  std::string before;
  std::uint64_t beforeRandom = 0;
  AuctionLog beforeLog;
};

TEST_F(BadSave, IsRefusedInOneLineAndChangesNothing)
{
  const std::string whole = good.dump();
  auto edited = [&](auto change) {
    json j = good;
    change(j);
    return j.dump();
  };
  // A sound entry of the log, added to the good save and then spoilt.
  const json offer = {{"event", "offer"}, {"round", 1}, {"seat", 2}, {"artist", 1}, {"kind", 5}, {"paintings", 1}};
  // And a round's end: Clemens offers the fifth Zephyl.
  const json roundEnds = {{"event", "roundEnds"}, {"round", 1}, {"seat", 3}, {"artist", 5}, {"cause", 1}};
  auto withRoundEnds = [&](auto spoil) {
    return edited([&](json& j) {
      json e = roundEnds;
      spoil(e);
      j["auctionLog"].push_back(e);
    });
  };
  auto withOffer = [&](auto spoil) {
    return edited([&](json& j) {
      json e = offer;
      spoil(e);
      j["auctionLog"].push_back(e);
    });
  };
  struct Case {
    std::string text, says;
  };
  const std::vector<Case> cases = {
      {"", "ends early"},
      {whole.substr(0, whole.rfind(',', whole.size() / 2) + 1), "ends early"},
      {"canvora", "not JSON"},
      {"{\"kind\": 1e999}", "number overflow"},
      {"{\"kind\": 7, \"format\": 2}", "not a Canvora saved game"},
      {"[1, 2, 3]", "not a Canvora saved game"},
      {edited([](json& j) { j.erase("kind"); }), "not a Canvora saved game"},
      {edited([](json& j) { j["format"] = SavedGameFormat + 1; }), "newer than this game reads"},
      {edited([](json& j) { j["format"] = 0; }), "format is 0, out of range"},
      {edited([](json& j) { j["format"] = "1"; }), "format is not a whole number"},
      {edited([](json& j) { j["weights"] = "0123456789abcdef"; }), "weight tables \"0123456789abcdef\" are none"},
      {edited([](json& j) { j["playParams"] = 7; }), "play parameters 7 are none"},
      {edited([](json& j) { j["random"] = "12"; }), "random is not 16 hex digits"},
      {edited([](json& j) { j["record"].erase("Round"); }), "record.Round is missing"},
      {edited([](json& j) { j["record"]["Round"] = 5; }), "record.Round is 5, out of range 0..4"},
      {edited([](json& j) { j["record"]["CardLoc"][12] = 12; }), "record.CardLoc[12] is 12, out of range 0..11"},
      {edited([](json& j) { j["record"]["CardLoc"].erase(70); }), "record.CardLoc holds 70 entries, not 71"},
      {edited([](json& j) { j["record"]["Money"][2] = 40000; }), "record.Money[2] is 40000, out of range"},
      {edited([](json& j) { j["record"]["Money"][2] = j["record"]["Money"][2].get<int>() + 1; }),
       "not a sound game: the seats hold"},
      {edited([](json& j) { j["record"]["Neuron"][3] = "x"; }), "record.Neuron[3] is not a number"},
      {edited([](json& j) { j["record"]["Neuron"][3] = 1e300; }), "record.Neuron[3] is out of range"},
      {edited([](json& j) { j["record"]["ParamRow"][1] = 2; }), "record.ParamRow[1] is 2, out of range 0..1"},
      {edited([](json& j) { j["record"]["table"]["focus"] = "Nowhere"; }), "names no control: \"Nowhere\""},
      // Found by the loader's fuzzer: a name holding a line break made the refusal two lines.
      {edited([](json& j) { j["record"]["table"]["focus"] = "BW_con\r\nfirm"; }),
       "names no control: \"BW_con\\r\\nfirm\""},
      {edited([](json& j) { j["record"]["table"]["focus"] = std::string(5000, 'x'); }),
       "names no control: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
      {edited([](json& j) { j["record"]["table"]["handSlotCard"][4] = 71; }), "handSlotCard[4] is 71"},
      {edited([](json& j) { j["record"]["table"]["historyShown"] = 1; }), "historyShown is not true or false"},
      {edited([](json& j) {
         j["record"]["table"]["lotHighLine"] = {{"form", "shouts"}};
       }),
       "lotHighLine.form names no panel line: shouts"},
      {edited([](json& j) {
         j["record"]["table"]["lotKindLine"] = {{"form", "kind"}, {"kind", 1}};
       }),
       "lotKindLine.kind is 1, out of range 2..5"},
      {edited([](json& j) {
         j["record"]["table"]["bidBox"] = {{"amount", 1}, {"typed", "1x"}};
       }),
       "bidBox.typed holds more than digits: 1x"},
      {edited([](json& j) {
         j["record"]["table"]["bidBox"] = {{"amount", 8}, {"typed", "007"}};
       }),
       "bidBox.amount is not the number typed"},
      {edited([](json& j) {
         j["purchases"] = json::array({{{"round", 9}}});
       }),
       "purchases[0].round is 9"},
      {edited([](json& j) { j["winners"] = json::array({false}); }), "winners holds 1 entries, not 5"},
      {edited([](json& j) { j.erase("auctionLog"); }), "auctionLog is missing"},
      {edited([](json& j) { j["auctionLog"] = "Sold to Axel"; }), "auctionLog is not a list"},
      {edited([](json& j) { j["auctionLog"][0] = "Round 1."; }), "auctionLog[0] is not an object"},
      {withOffer([](json& e) { e["event"] = "shouts"; }), "].event names no event: \"shouts\""},
      {withOffer([](json& e) { e["round"] = 5; }), "].round is 5, out of range 0..4"},
      {withOffer([](json& e) { e["seat"] = 5; }), "].seat is 5, out of range 0..4"},
      {withOffer([](json& e) { e.erase("artist"); }), "].artist is missing"},
      {withOffer([](json& e) { e["kind"] = 1; }), "].kind is 1, out of range 2..5"},
      {withOffer([](json& e) { e["paintings"] = "one"; }), "].paintings is not a whole number"},
      {withRoundEnds([](json& e) { e.erase("cause"); }), "].cause is missing"},
      {withRoundEnds([](json& e) { e["cause"] = 5; }), "].cause is 5, out of range 0..4"},
      {withRoundEnds([](json& e) { e["cause"] = -1; }), "].cause is -1, out of range 0..4"},
      {withRoundEnds([](json& e) { e["artist"] = 0; }), "].artist is 0, out of range 1..5"},
      {withRoundEnds([](json& e) { e["seat"] = 7; }), "].seat is 7, out of range 1..4"},
      // Empty hands, or an untold cause, name no seat and no artist.
      {withRoundEnds([](json& e) { e["cause"] = 4; }), "].seat is 3, out of range 0..0"},
      {withRoundEnds([](json& e) {
         e["cause"] = 0;
         e["seat"] = 0;
       }),
       "].artist is 5, out of range 0..0"},
      {edited([](json& j) {
         j["auctionLog"].push_back({{"event", "sold"},
                                    {"round", 1},
                                    {"seat", 2},
                                    {"artist", 1},
                                    {"paintings", 1},
                                    {"amount", -4},
                                    {"seller", 3}});
       }),
       "amount is -4, out of range 0..32767"},
  };
  for (const Case& c : cases) {
    const std::string refusal = loadSavedGame(*target, c.text);
    EXPECT_NE(refusal.find(c.says), std::string::npos) << "refused with: " << refusal << "\nexpected: " << c.says;
    EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
    EXPECT_SAME(shown(*target), before) << c.says;
    EXPECT_EQ(weightSetWithHash(weightsHash(*target)), WeightSet::Baseline) << c.says;
    EXPECT_EQ(*target->random->state(), beforeRandom) << c.says;
    EXPECT_EQ(target->auctionLog, beforeLog) << c.says;
  }
  // And the good save, for contrast, loads: its weights are the shipped set again.
  EXPECT_EQ(loadSavedGame(*target, whole), "");
  EXPECT_EQ(weightSetWithHash(weightsHash(*target)), WeightSet::Shipped);
  EXPECT_SAME(shown(*target), shown(*g));
  EXPECT_EQ(target->auctionLog, g->auctionLog);
  // As does the sound entry the cases spoil.
  ASSERT_EQ(loadSavedGame(*target, withOffer([](json&) {})), "");
  ASSERT_EQ(target->auctionLog.size(), g->auctionLog.size() + 1);
  EXPECT_EQ(logLine(target->auctionLog.back()), "Round 1. Beatrix offers Ambrell, open auction.");
  ASSERT_EQ(loadSavedGame(*target, withRoundEnds([](json&) {})), "");
  EXPECT_EQ(logLine(target->auctionLog.back()), "Round 1 ends: Clemens offers the fifth Zephyl.");
}

// The driver stops at a refused file with exit code 2 and one line naming it.
TEST(SavedGame, TheDriverRefusesABadFileWithExitCodeTwo)
{
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "canvora-bad.json";
  std::ofstream(file) << "{\"kind\": \"canvora saved game\", \"format\": 99}";
  const Outcome run = runCli("seed 2\nnewgame\nload " + file.string() + "\ndump\n", true);
  EXPECT_EQ(run.code, ExitCode::BadLine);
  EXPECT_EQ(run.err, "line 3: cannot load " + file.string() + ": saved in format 99, newer than this game reads (" +
                         std::to_string(SavedGameFormat) + ")\n");
  EXPECT_EQ(runCli("load " + (file.string() + ".missing") + "\n", true).err,
            "line 1: cannot read " + file.string() + ".missing\n");
}

// A game keeps the weight set it was played with: a save of a game on the baseline set
// loads into a new game with the shipped set, and prices with the baseline again.
TEST(SavedGame, AGameKeepsItsLevelWhichMustPlayWithItsTables)
{
  auto g = newProcessGame();
  g->random->seed(4);
  clickControl(*g, "menuStartNewGame");
  g->opponents = "Master";
  const std::string saved = savedGameText(*g);
  auto loaded = newProcessGame();
  ASSERT_EQ(loadSavedGame(*loaded, saved), "");
  EXPECT_EQ(loaded->opponents, "Master");

  struct Case {
    const char* opponents;
    WeightSet set;
    const char* refusal;  // empty: loads
  };
  const Case cases[] = {
      {"", WeightSet::Shipped, ""},
      {"Beginner", WeightSet::Baseline, ""},
      {"Master", WeightSet::Baseline, "the opponents \"Master\" are none that play with these weight tables"},
      {"Grandmaster", WeightSet::Shipped, "the opponents \"Grandmaster\" are none"},
  };
  for (const Case& c : cases) {
    loadWeightSet(*g, g->network, c.set);
    g->opponents = c.opponents;
    auto into = newProcessGame();
    into->opponents = "kept";
    const std::string refusal = loadSavedGame(*into, savedGameText(*g));
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, "") << c.opponents;
      EXPECT_EQ(into->opponents, c.opponents);
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
      EXPECT_EQ(into->opponents, "kept") << "a refused file leaves the game as it was";
    }
  }
}

TEST(SavedGame, ASaveSelectsTheWeightSetItWasPlayedWith)
{
  auto g = newProcessGame();
  loadWeightSet(*g, g->network, WeightSet::Baseline);
  g->random->seed(4);
  clickControl(*g, "menuStartNewGame");
  const std::string saved = savedGameText(*g);
  EXPECT_NE(saved.find("\"weightSet\":\"baseline\""), std::string::npos);
  auto loaded = newProcessGame();
  ASSERT_EQ(loadSavedGame(*loaded, saved), "");
  EXPECT_EQ(weightsHash(*loaded), weightsHash(*g));
  ASSERT_TRUE(autoplay(*g));
  ASSERT_TRUE(autoplay(*loaded));
  EXPECT_SAME(shown(*loaded), shown(*g));
}

}  // namespace
}  // namespace canvora::cli
