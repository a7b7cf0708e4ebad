/*
 * Tests the history texts. UpdateHistory writes one ledger line per sale into the round logs of
 * the buyer and seller. NewGame resets the history to a fixed header. EndOfRound in the last round
 * writes the finished-game layout and the winner. The confirm button toggles the history panel,
 * and its caption names the next action.
 */
#include <gtest/gtest.h>

#include "model/LedgerWords.h"
#include "rules/History.h"
#include "rules/Lifecycle.h"
#include "rules/RoundEnd.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

TEST(UpdateHistory, WritesSellerAndBuyerLines)
{
  struct Case {
    int buyer, seller, price;
    int artist;
    bool pair;
    std::array<const char*, 5> logs;
  };
  // For example, a pair's line starts with Double. A buyer of 0 is the bank, so only the seller's
  // "sold to the Bank" line is written. When buyer and seller are the same seat, that seat gets
  // only the "bought from" line.
  const Case cases[] = {
      {1,
       2,
       40,
       1,
       true,
       {"", "Double Ambrell bought from Beatrix for 40\r\n", "Double Ambrell sold to Axel for 40\r\n", "", ""}},
      {3, 3, 12, 2, false, {"", "", "", "Tuvo bought from Clemens for 12\r\n", ""}},
      {0, 4, 50, 5, false, {"", "", "", "", "Zephyl sold to the Bank for 50\r\n"}},
      {4, 1, 0, 4, false, {"", "Dervik sold to Doris for 0\r\n", "", "", "Dervik bought from Axel for 0\r\n"}},
  };
  for (const Case& c : cases) {
    auto g = fixture::loadedGame();
    // Round 2 routes each line to the round-2 logs. The check on round 1 below proves no other
    // round is touched.
    g->Round = 2;
    UpdateHistory(*g, c.buyer, c.seller, c.price, c.artist, c.pair);
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(ledgerText(g->RoundLog[s][2], 2), c.logs[s]) << c.artist << ", seat " << s;
      EXPECT_TRUE(g->RoundLog[s][1].empty());
    }
  }
}

TEST(History, HeaderAtNewGameAndNothingOfAnEarlierGame)
{
  auto g = fixture::loadedGame();
  NewGame(*g);
  g->table.history.closed = true;
  // A second NewGame after closing the history must leave the header alone, with nothing kept from
  // the first game.
  NewGame(*g);
  EXPECT_EQ(fixture::shown(*g).History.caption,
            "Canvora\r\nGame started on 2000-01-01 at 12:00:00\r\n\r\n----------------------\r\n");
}

TEST(History, FinishedGameLayout)
{
  auto g = fixture::loadedGame();
  NewGame(*g);
  const std::string header = fixture::shown(*g).History.caption;
  // Seats get 101 to 104 money, so Doris, with 104, is named the winner.
  for (int s = 1; s <= 4; ++s) g->Money[s] = static_cast<Int>(100 + s);
  // With every card out of play, ending round 4 adds no painting lines besides the one round-1
  // sale.
  g->CardLoc.fill(Loc::OutOfPlay);
  g->CardLoc[0] = 0;
  UpdateHistory(*g, 4, 1, 5, 2, false);  // in round 1
  g->Round = 4;
  // Ending round 4 finishes the game, adds each seat's total line and writes the full layout.
  EndOfRound(*g, {});

  std::string expected = header;
  for (int round = 1; round <= 4; ++round) {
    expected += "Round " + std::to_string(round) + "\r\n----------------------\r\n";
    for (int s = 1; s <= 4; ++s) {
      static const char* names[] = {"", "Axel", "Beatrix", "Clemens", "Doris"};
      expected += std::string(names[s]) + ":\r\n" + ledgerText(g->RoundLog[s][round], round) + "\r\n";
    }
    // Separators come between rounds but not after the last one, which is followed directly by the
    // winner line.
    if (round < 4) expected += "----------------------\r\n";
  }
  expected += "*** Doris wins! ***";
  EXPECT_EQ(fixture::shown(*g).History.caption, expected);
  EXPECT_EQ(ledgerText(g->RoundLog[4][4], 4), "Round 4 total: 104\r\n");
  EXPECT_EQ(ledgerText(g->RoundLog[4][1], 1), "Tuvo bought from Axel for 5\r\n");
}

TEST(History, ConfirmShowsAndHidesTheHistory)
{
  auto g = fixture::loadedGame();
  g->table.confirm = {.says = ConfirmSays::History};
  toggleHistory(*g);
  EXPECT_TRUE(fixture::shown(*g).History.visible);
  EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Hide History");
  toggleHistory(*g);
  EXPECT_FALSE(fixture::shown(*g).History.visible);
  EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Show History");
}
