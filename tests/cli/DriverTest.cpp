/*
 * Tests for the script driver. Each test feeds lines to `Driver` and reads what it writes: every
 * `dump` prints one JSON line holding `record`, `controls`, `focus` and lists such as `launched`
 * that cover only the time since the last dump. The fixture owns the `out` and `err` streams the
 * driver writes to. `run` plays a whole script, while `dumpNow` runs a single dump and parses only
 * the text it added. The tests cover dealing and seeding, refusing a bad line, `set`, clicks,
 * typing, calls and exit, and the last two check the dump format directly.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "Dump.h"
#include "model/Catalogue.h"
#include "support/Shown.h"

namespace canvora::cli {
namespace {

using nlohmann::json;

// Splits on '\n' with getline, so a trailing newline adds no empty element: one dump line gives a
// vector of size 1.
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class DriverTest : public ::testing::Test {
protected:
  // The script is wrapped in a stream and played by `driver.run`; what the script prints lands in
  // the fixture's `out` and `err`, and the exit code is returned.
  int run(const std::string& script)
  {
    std::istringstream in(script);
    return driver.run(in);
  }
  // Dumps now and returns the dump, leaving the output of earlier lines in `out`.
  json dumpNow()
  {
    // The length of `out` before the dump lets the parse see only the new JSON line, not the
    // earlier output that stays in the stream.
    const std::size_t before = out.str().size();
    EXPECT_EQ(driver.execute("dump", 0), ExitCode::Ok);
    return json::parse(out.str().substr(before));
  }
  // What a bad line must leave untouched: everything but the since-last-dump lists.
  static json state(const json& dump) { return {dump["record"], dump["controls"], dump["focus"]}; }

  // Declared before `driver`, so both streams are constructed before the driver is built from
  // them.
  std::ostringstream out, err;
  Driver driver{out, err};
};

TEST_F(DriverTest, NewGameDealsNineCardsToEachSeatAndShowsDorisHand)
{
  // Seed 7 fixes the deal, and only `dump` prints, so exactly one line is expected.
  ASSERT_EQ(run("seed 7\nnewgame\ndump\n"), ExitCode::Ok) << err.str();
  const std::vector<std::string> printed = lines(out.str());
  ASSERT_EQ(printed.size(), 1u);
  const json dump = json::parse(printed[0]);
  const json& record = dump["record"];

  // CardLoc runs from index 0 to CardCount, so it holds CardCount + 1 entries; the loop below
  // checks index 0 as well.
  ASSERT_EQ(record["CardLoc"].size(), static_cast<std::size_t>(CardCount + 1));
  // Sized SeatCount + 1 so that a hand location code can index it directly as a seat number.
  std::vector<int> perSeat(SeatCount + 1), dorisCards;
  for (int n = 0; n <= CardCount; ++n) {
    const int code = record["CardLoc"][n];
    // Right after a new game every card that is not in a hand must be in the deck.
    if (code >= Loc::FirstHand && code <= Loc::LastHand) {
      ++perSeat[code];
      if (code == HumanSeat) dorisCards.push_back(n);
    } else {
      EXPECT_EQ(code, Loc::Deck) << "card " << n;
    }
  }
  for (int seat = 1; seat <= SeatCount; ++seat) {
    EXPECT_EQ(perSeat[seat], 9) << "seat " << seat;
    EXPECT_EQ(record["Money"][seat], 100) << "seat " << seat;
  }
  EXPECT_EQ(record["Round"], 1);
  EXPECT_GE(record["CurSeller"], 1);
  EXPECT_LE(record["CurSeller"], SeatCount);

  // dorisCards was filled with n rising, so it lists the human seat's cards in card-number order,
  // and the k-th hand slot is checked against the k-th of them.
  ASSERT_EQ(dorisCards.size(), 9u);
  for (int k = 1; k <= 9; ++k) {
    const json& slot = dump["controls"]["myHand(" + std::to_string(k) + ")"];
    const int card = dorisCards[k - 1];
    const int a = artist(card);
    const AuctionKind kind = auctionKindOf(card);
    EXPECT_TRUE(slot["visible"]) << k;
    EXPECT_EQ(slot["picture"], cardFacePicture(a, kind)) << k;
    // Tooltip layout: a space, the translated hand word of the card's auction kind, a space, the
    // artist's name and a space.
    EXPECT_EQ(slot["tooltip"], " " + translated(homeOf(kind).handWord) + " " + std::string(ArtistName[a]) + " ") << k;
  }
  // The header carries a fixed start date and time, so the history is compared as an exact prefix.
  const std::string history = dump["controls"]["History"]["caption"];
  EXPECT_TRUE(
      history.starts_with("Canvora\r\nGame started on 2000-01-01 at 12:00:00\r\n\r\n----------------------\r\n"))
      << history;
}

TEST_F(DriverTest, SeedChoosesTheDealAndDefaultsToZero)
{
  // Each call uses its own Driver and streams, so one deal cannot affect another; only the CardLoc
  // list is compared.
  const auto dealFor = [](const std::string& script) {
    std::ostringstream out, err;
    Driver d(out, err);
    std::istringstream in(script + "newgame\ndump\n");
    EXPECT_EQ(d.run(in), ExitCode::Ok) << err.str();
    return json::parse(out.str())["record"]["CardLoc"];
  };
  // A script without a seed deals as `seed 0`, and two different seeds give different deals.
  EXPECT_EQ(dealFor(""), dealFor("seed 0\n"));
  EXPECT_NE(dealFor("seed 7\n"), dealFor("seed 8\n"));
}

TEST_F(DriverTest, BadLineStopsWithCodeTwoAndChangesNothing)
{
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"set CardLoc 71 4", "CardLoc index 71 out of range 1..70"},
      {"set CardLoc 5 3 9", "unexpected '9'"},
      {"set ArtValue 2 5 10", "ArtValue round index 5 out of range 0..4"},
      {"set Money 1 40000", "Money value 40000 out of range -32768..32767"},
      {"set Weights 1 1", "unknown field 'Weights'"},
      {"click Nothing", "unknown control 'Nothing'"},
      {"click", "missing control name"},
      {"dblclick x", "myHand index 'x' is not a whole number"},
      {"dblclick 18", "myHand index 18 out of range 1..17"},
      {"key 38x", "key code '38x' is not a whole number"},
      {"answer maybe", "answer must be yes or no"},
      {"seed -1", "seed -1 out of range"},
      {"dump now", "unexpected 'now'"},
      {"frobnicate", "unknown command 'frobnicate'"},
      {"call deal 5", "deal round 5 out of range 1..4"},
      {"call UpdateHistory 1 5 10 Tag", "UpdateHistory seller 5 out of range 0..4"},
      {"call UpdateHistory 1 2 10 Tuvo  Open",
       "UpdateHistory needs an artist's name, or \"Double \" and one, not \"Tuvo  Open\""},
      {"call UpdateHistory 1 2 10 Double", "not \"Double\""},
      {"call artist 0", "card number 0 out of range 1..70"},
      {"call Bogus", "unknown procedure 'Bogus'"},
      {"call DoTheBid now", "unexpected 'now'"},
      {"autoplay now", "unexpected 'now'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::ostringstream out, err;
    Driver d(out, err);
    std::istringstream in(std::string("seed 7\nnewgame\ndump\n# a comment\n\n") + c.line + "\ndump\n");
    // The run stops at the bad line with BadLine, so the closing `dump` never runs.
    EXPECT_EQ(d.run(in), ExitCode::BadLine);

    const std::vector<std::string> printed = lines(out.str());
    ASSERT_EQ(printed.size(), 1u) << "the run went on past the bad line";
    const std::vector<std::string> errors = lines(err.str());
    ASSERT_EQ(errors.size(), 1u);
    // The refusal is one line: the "line N: " prefix, followed somewhere by the case's message.
    EXPECT_TRUE(errors[0].starts_with("line 6: ")) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];

    // A new dump after the refusal must match the first dump in record, controls and focus; the
    // since-last-dump lists are left out because a dump clears them.
    const std::size_t before = out.str().size();
    ASSERT_EQ(d.execute("dump", 7), ExitCode::Ok);
    EXPECT_EQ(state(json::parse(out.str().substr(before))), state(json::parse(printed[0])));
  }
}

TEST_F(DriverTest, SetWritesExactlyTheNamedField)
{
  struct Case {
    const char* line;
    const char* pointer;
    int value;
  };
  const Case cases[] = {
      {"set CardLoc 70 3", "/record/CardLoc/70", 3},
      {"set CardLoc 1 11", "/record/CardLoc/1", 11},
      {"set Money 4 -32768", "/record/Money/4", -32768},
      {"set Round 3", "/record/Round", 3},
      {"set CurSeller 2", "/record/CurSeller", 2},
      {"set GameState 66", "/record/GameState", 66},
      {"set AucCard 12", "/record/AucCard", 12},
      {"set SecondCard 13", "/record/SecondCard", 13},
      {"set ArtValue 5 0 32767", "/record/ArtValue/5/0", 32767},
      {"set ArtValue 1 4 -5", "/record/ArtValue/1/4", -5},
      {"set Bids 1 9", "/record/Bids/1", 9},
      {"set MinBid 14", "/record/MinBid", 14},
      {"set MaxBid 15", "/record/MaxBid", 15},
      {"set HumanBid 16", "/record/HumanBid", 16},
      {"set HighBidder 4", "/record/HighBidder", 4},
      {"set ParamSet 2 7", "/record/ParamSet/2", 7},
      {"set ParamRow 3 8", "/record/ParamRow/3", 8},
  };
  // The cases share the fixture's driver, so each one starts from the state the previous case
  // left; `expected` is therefore taken fresh each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    json expected = dumpNow();
    ASSERT_EQ(driver.execute(c.line, 1), ExitCode::Ok) << err.str();
    // Only the field the pointer names is patched, so any other change made by `set` fails the
    // comparison.
    expected[json::json_pointer(c.pointer)] = c.value;
    EXPECT_EQ(state(dumpNow()), state(expected));
  }
}

TEST_F(DriverTest, ClicksReachOnlyVisibleEnabledControls)
{
  // `launches` is the size of `launched` in the dump taken after that step alone, since each dump
  // reports only launches made since the previous one.
  struct Step {
    const char* line;
    bool aboutVisible;
    std::size_t launches;
  };
  // Before a game the auction buttons are disabled and the hand is hidden.
  const Step steps[] = {
      {"click cmdOK", false, 0},        {"click BW_confirm", false, 0},   {"dblclick 1", false, 0},
      {"click mnuAbout", true, 0},      {"click mnuRunReadme", true, 1},  {"click cmdOK", false, 0},
      {"click mnuRunReadme", false, 1}, {"click BidButton", false, 0},    {"click AW_pass", false, 0},
      {"click bidUP", false, 0},        {"click bidDOWN", false, 0},      {"click BidUPUP", false, 0},
      {"click BidDOWNDOWN", false, 0},  {"click NoSecondCard", false, 0}, {"click CanSecond", false, 0},
  };
  // Taken before any click; the record must stay exactly this through every step.
  const json start = dumpNow();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    ASSERT_EQ(driver.execute(s.line, 1), ExitCode::Ok) << err.str();
    json dump = dumpNow();
    EXPECT_EQ(dump["controls"]["frmAbout"]["visible"], s.aboutVisible);
    // Trace: mnuAbout shows frmAbout; mnuRunReadme still launches while frmAbout is shown (1);
    // cmdOK hides it; mnuRunReadme then launches again with frmAbout hidden.
    EXPECT_EQ(dump["launched"].size(), s.launches);
    EXPECT_EQ(dump["record"], start["record"]);
  }
}

TEST_F(DriverTest, DumpReportsLaunchesOnlyOnceAndKeepsTheFocus)
{
  // Two launches and frmAbout shown before the first dump; the second dump follows with nothing in
  // between.
  ASSERT_EQ(run("click mnuRunReadme\nclick mnuRunReadme\nclick mnuAbout\ndump\ndump\n"), ExitCode::Ok) << err.str();
  const std::vector<std::string> printed = lines(out.str());
  ASSERT_EQ(printed.size(), 2u);
  const json first = json::parse(printed[0]), second = json::parse(printed[1]);
  // Both launches appear in the first dump, and the second dump reports none.
  EXPECT_EQ(first["launched"], json::parse(R"([["editor","readme.txt"],["editor","readme.txt"]])"));
  EXPECT_EQ(second["launched"], json::array());
  EXPECT_EQ(first["focus"], "frmAbout.cmdOK");
  // `shortcut` appears only for controls that have one.
  EXPECT_EQ(first["controls"]["menuStartNewGame"]["shortcut"], "F5");
  EXPECT_FALSE(first["controls"]["BW_confirm"].contains("shortcut"));
}

TEST_F(DriverTest, TypeReachesTheBidBoxOnlyWhenItTakesInput)
{
  struct Case {
    bool open;
    const char* line;
    const char* caption;
  };
  const Case cases[] = {
      {false, "type 12", "0"},
      {true, "type 12", "12"},
      {true, "type  1x2 ", "12"},  // the change handler keeps the digits
      {true, "type", ""},
      {true, "type 12345", "123"},    // the box holds three characters
      {true, "type 4x5y6z7", "456"},  // the filter runs after every character
      {true, "type 1x", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The bid entry and the box's open flag are reset on the game's table before each line, so the
    // cases do not depend on one another.
    TableFacts& table = driver.game().table;
    table.bidEntry = {.amount = 0, .typed = std::nullopt};
    table.bidBoxOpen = c.open;
    ASSERT_EQ(driver.execute(c.line, 1), ExitCode::Ok) << err.str();
    // With the box closed the caption keeps "0"; "1x" keeps only "1" because the letter is
    // dropped.
    EXPECT_EQ(driver.game().board.BidBox.caption, c.caption);
  }
}

TEST_F(DriverTest, CallsPrintResultsAndReadTheTag)
{
  // Without a seed line, newgame deals as seed 0; each `call` prints its result on a line of its
  // own before the dump.
  ASSERT_EQ(run("newgame\ncall artist 13\ncall typeofauction 70\ncall UpdateHistory 4 1 30 Double Tuvo\ndump\n"),
            ExitCode::Ok)
      << err.str();
  const std::vector<std::string> printed = lines(out.str());
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0], std::to_string(artist(13)));
  EXPECT_EQ(printed[1], std::to_string(kindNumber(auctionKindOf(70))));
  // Seat 1, the seller given, logs the sale and seat 4 logs the purchase, both in the entry at
  // index 1.
  const json log = json::parse(printed[2])["record"]["RoundLog"];
  // The first turn may already have sold a painting; the call's lines come last.
  EXPECT_TRUE(log[1][1].get<std::string>().ends_with("Double Tuvo sold to Doris for 30\r\n")) << log[1][1];
  EXPECT_TRUE(log[4][1].get<std::string>().ends_with("Double Tuvo bought from Axel for 30\r\n")) << log[4][1];
}

TEST_F(DriverTest, StopsReadingOnceTheGameAsksToExit)
{
  // After `click leave` the driver reads no more lines: the dump does not print and the unknown
  // command is never reported, so the run ends with Ok.
  EXPECT_EQ(run("click leave\ndump\nfrobnicate\n"), ExitCode::Ok);
  EXPECT_TRUE(driver.game().exitRequested);
  EXPECT_EQ(out.str(), "");
}

TEST(DumpFormat, MessagesCarryButtonsAndAnswer)
{
  // A message without buttons shows "OK" with a null answer; one with buttons shows "YesNo" and
  // its answer as "yes" or "no".
  const std::vector<ShownMessage> shown = {
      {"Sold.", false, std::nullopt}, {"Again?", true, true}, {"Quit?", true, false}};
  EXPECT_EQ(messagesJson(shown), nlohmann::ordered_json::parse(R"([
      {"text": "Sold.", "buttons": "OK", "answer": null},
      {"text": "Again?", "buttons": "YesNo", "answer": "yes"},
      {"text": "Quit?", "buttons": "YesNo", "answer": "no"}])"));
}

TEST(DumpFormat, RealsReadBackAsTheStoredFloat)
{
  GameRecord r;
  r.networkCells[136] = 0.1f;
  r.handScores[7][17] = -1.0f / 3.0f;
  r.PlayParamB[20][1] = 1e-30f;
  // The record goes through `dumpLine` and back through the parser, and each value must come back
  // exactly as the same float, tiny magnitudes included.
  const json back = json::parse(dumpLine(recordJson(r)));
  // The record's networkCells appear under "Neuron" and handScores under "HandEval".
  EXPECT_EQ(back["Neuron"].size(), static_cast<std::size_t>(NetworkCellCount + 1));
  EXPECT_EQ(back["Neuron"][136].get<float>(), r.networkCells[136]);
  EXPECT_EQ(back["HandEval"][7][17].get<float>(), r.handScores[7][17]);
  EXPECT_EQ(back["PlayParamB"][20][1].get<float>(), r.PlayParamB[20][1]);
  // The record dump has no "Weights" key, which matches `set Weights` being refused as an unknown
  // field.
  EXPECT_FALSE(back.contains("Weights"));
}

}  // namespace
}  // namespace canvora::cli
