// The check that every text a player reads comes whole from the catalogue must catch the
// ways words get made elsewhere: glued fragments, a literal passed in as a value, a template
// with a placeholder left unfilled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueWords.h"
#include "model/Catalogue.h"
#include "model/TextTemplate.h"
#include "players/ComputerSeat.h"
#include "players/WindowSeat.h"
#include "rules/Events.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

constexpr TextTemplate Bought = CANVORA_TEXT("Test", "{buyer} buys {artist} for {price}.", "a test");
constexpr TextTemplate Joined = CANVORA_TEXT("Test", "{first} {next}", "a test");
constexpr TextTemplate Kind = CANVORA_TEXT("Test", "Open", "a test");
constexpr TextTemplate Paintings = CANVORA_TEXT_N("Test", "%n paintings", "a test");

TEST(CatalogueWords, AcceptOnlyTemplatesFilledWithNumbersNamesAndTemplates)
{
  const CatalogueMarks marks;
  const std::string bought = fill(Bought, {{"buyer", "Beatrix"}, {"artist", "Tuvo"}, {"price", "40"}});
  struct Case {
    std::string text;
    bool fromCatalogue;
    const char* what;
  };
  const std::vector<Case> cases = {
      {bought, true, "a template filled with a seat, an artist and an amount"},
      {fill(Joined, {{"first", bought}, {"next", translated(Kind)}}), true, "templates inside a template"},
      {fill(Paintings, {}, 3), true, "a counted template"},
      {"", true, "nothing"},
      {"86", true, "a number"},
      {"Clemens", true, "a seat's name"},
      {"Marisel", true, "an artist's name"},
      {"Artist", false, "an English word"},
      {bought + " " + translated(Kind), false, "two templates glued in English order"},
      {translated(Kind) + " Tuvo", false, "a template with a name glued after it"},
      {fill(Bought, {{"buyer", "the Bank"}, {"artist", "Tuvo"}, {"price", "40"}}), false, "English passed as a value"},
      {fill(Bought, {{"artist", "Tuvo"}, {"price", "40"}}), false, "a placeholder left unfilled"},
      {"(" + bought + ")", false, "words added around a template"},
      {bought + "\r\n----\r\n" + fill(Paintings, {}, 2), true, "lines of templates and rules"},
      {bought + "\nSold", false, "a line of English under a template"},
      {" 12", true, "an amount with its blank"},
  };
  for (const Case& c : cases) EXPECT_EQ(madeFromCatalogue(c.text), c.fromCatalogue) << c.what;
}

TEST(CatalogueWords, MarkNothingOnceTheCheckEnds)
{
  {
    const CatalogueMarks marks;
  }
  EXPECT_EQ(translated(Kind), "Open");
}

// Words made anywhere else are found wherever the player meets them: on a control, in what
// the screen reader says of it, in a message box.
TEST(CatalogueWords, FindEnglishMadeOutsideTheCatalogueOnTheTable)
{
  const CatalogueMarks marks;
  Game g;
  handOverScriptedOutside(g);
  handOverComputerSeats(g);
  startup(g, false);
  ASSERT_EQ(clickControl(g, "menuStartNewGame"), InputResult::Handled);
  ASSERT_EQ(wordsOutsideCatalogue(g, {}), "");

  const Board drawn = g.board;
  g.board.BidUPUP.tooltip = "Raise by 10";
  EXPECT_NE(wordsOutsideCatalogue(g, {}).find("BidUPUP tooltip"), std::string::npos);
  g.board = drawn;
  g.board.AW_Seller.caption = "Seller: " + std::string(SeatName[2]);
  const std::string fault = wordsOutsideCatalogue(g, {});
  // The screen reader's summary of the panel repeats the line, and may be met first.
  EXPECT_NE(fault.find("Seller: Beatrix"), std::string::npos) << fault;
  g.board = drawn;
  EXPECT_NE(wordsOutsideCatalogue(g, {{"Cannot bid above 40", false, std::nullopt}}).find("a message box"),
            std::string::npos);
}

// A thousand whole games, Doris's seat played through the window's events by the autopilot
// or by a player choosing at random among what the rules allow: after every move, each
// caption, tooltip, spoken name, message, log line and the placings come from the catalogue.
TEST(CatalogueWords, MakeEveryTextOfAThousandGames)
{
  const CatalogueMarks marks;
  for (int seed = 1; seed <= 1000; ++seed) {
    Game g;
    ScriptedDialogs& dialogs = handOverScriptedOutside(g).dialogs;
    handOverComputerSeats(g);
    startup(g, false);
    g.random->seed(static_cast<std::uint64_t>(seed));
    ASSERT_EQ(clickControl(g, "menuStartNewGame"), InputResult::Handled);
    const auto player = makeSeatPlayer(seed % 2 == 0 ? "autopilot" : "random");
    std::size_t logRead = 0;
    do {
      const std::string fault = wordsOutsideCatalogue(g, dialogs.shown, logRead);
      ASSERT_EQ(fault, "") << "game " << seed;
      dialogs.shown.clear();
      logRead = g.auctionLog.size();
    } while (step(g, *player));
    ASSERT_EQ(g.GameState, State::GameOver) << "game " << seed;
  }
}

}  // namespace
}  // namespace canvora::cli
