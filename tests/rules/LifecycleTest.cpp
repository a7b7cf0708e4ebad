/*
 * Tests starting a game and moving between rounds and turns. NewGame must reset every field,
 * whatever state it is called from. Its first scripted draw picks the seat before the first
 * seller. newround retires the round's bought paintings, and HoldAnAuction passes over seats with
 * empty hands or ends the round. ScriptedRandom replaces the generator before each NewGame so the
 * first seller is known.
 */
#include <gtest/gtest.h>

#include "model/Counts.h"
#include "model/LedgerWords.h"
#include "rules/Lifecycle.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"
#include "support/Shown.h"

using namespace canvora;

TEST(NewGame, StartsAfreshFromAnyMoment)
{
  auto g = fixture::loadedGame();
  // Doris sells first, so every dealt card is still in its hand when the test looks.
  g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.6, 0.0});
  NewGame(*g);
  // Leave the game in a mess: paintings bought, money moved, a history, round 3.
  g->CardLoc[5] = 6;
  g->Money[1] = 7;
  g->Round = 3;
  g->ArtValue[2][1] = 30;
  g->RoundLog[2][1] = {LedgerEntry{.line = LedgerLine::RoundTotal, .amount = 7}};
  g->amountKeptOnPass = 12;
  g->HighBidder = 3;
  g->table.historyShown = true;
  g->table.valueShown[2][3] = 20;
  g->table.lotFaceShown[0] = true;
  // The same draws are supplied again, because the first NewGame used them up. This keeps Doris as
  // first seller.
  g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.6, 0.0});
  NewGame(*g);

  EXPECT_EQ(cardsInAllHands(*g), 36);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(cardsInHand(*g, s), 9);
    EXPECT_EQ(g->Money[s], 100);
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(g->RoundLog[s][r].empty());
  }
  EXPECT_EQ(g->Round, 1);
  EXPECT_EQ(g->ArtValue[2][1], 0);
  EXPECT_EQ(g->amountKeptOnPass, 0);
  EXPECT_EQ(g->HighBidder, 0);
  EXPECT_FALSE(fixture::shown(*g).History.visible);
  EXPECT_FALSE(fixture::shown(*g).BidPic.visible);
  EXPECT_EQ(fixture::shown(*g).ValueLbl[7].caption, "");
  EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Confirm Bid");
  EXPECT_FALSE(fixture::shown(*g).BW_confirm.enabled);
  // Doris sells first, so she has played no card. Every dealt card is therefore still counted in a
  // hand.
  EXPECT_EQ(g->CurSeller, 4);
}

TEST(NewGame, FirstSellerIsTheSeatAfterTheDrawnOne)
{
  // The draw names the seat before the first seller; newround moves on by one.
  const std::pair<double, int> cases[] = {{0.0, 2}, {0.3, 3}, {0.6, 4}, {0.9, 1}};
  for (auto [r, firstSeller] : cases) {
    auto g = fixture::loadedGame();
    g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{r, 0.0});
    NewGame(*g);
    EXPECT_EQ(g->CurSeller, firstSeller) << r;
    EXPECT_EQ(fixture::shown(*g).nameLbl[firstSeller].color, Colour::Red);
  }
}

TEST(NewGame, HumanSellerWaitsForADoubleClick)
{
  auto g = fixture::loadedGame();
  g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.6, 0.0});
  NewGame(*g);
  ASSERT_EQ(g->CurSeller, 4);
  EXPECT_EQ(g->GameState, State::HumanPicks);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Double-click painting to auction");
  EXPECT_EQ(fixture::shown(*g).AW_Seller.caption, "Seller: Doris");
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "Artist");
  EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "Auction Type");
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "High:");
}

TEST(NewRound, RetiresTheRoundsPaintingsAndKeepsHands)
{
  auto g = fixture::loadedGame();
  NewGame(*g);
  // Cards bought this round carry codes 5 to 9, and card 7 carries 11. After newround, codes 5 to
  // 9 all become 10 and 11 stays as it is.
  const std::pair<int, Int> before[] = {{3, 5}, {4, 8}, {5, 9}, {6, 10}, {7, 11}};
  for (auto [card, code] : before) g->CardLoc[card] = code;
  const int handsBefore = cardsInAllHands(*g);
  // Round 4 deals no cards, so any change in hand counts would come from newround itself.
  g->Round = 4;  // deals nothing
  newround(*g);
  const std::pair<int, Int> after[] = {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 11}};
  for (auto [card, code] : after) EXPECT_EQ(g->CardLoc[card], code) << "card " << card;
  EXPECT_EQ(cardsInAllHands(*g), handsBefore);
}

TEST(SkipATurn, PassesOverSeveralEmptySeats)
{
  auto g = fixture::loadedGame();
  g->Round = 2;
  g->CardLoc.fill(Loc::OutOfPlay);
  g->CardLoc[0] = 0;
  // Only Clemens and Doris hold a card. Starting with Axel's turn, Axel and Beatrix are both
  // passed over without the round ending.
  g->CardLoc[20] = 3;
  g->CardLoc[21] = 4;
  g->CurSeller = 1;
  HoldAnAuction(*g);
  EXPECT_EQ(g->CurSeller, 3);
  EXPECT_EQ(fixture::shown(*g).nameLbl[1].color, Colour::White);
  EXPECT_EQ(fixture::shown(*g).nameLbl[2].color, Colour::White);
  EXPECT_EQ(fixture::shown(*g).nameLbl[3].color, Colour::Red);
  EXPECT_EQ(g->Round, 2);
}

TEST(SkipATurn, EmptyHandsEndTheRoundOnce)
{
  auto g = fixture::loadedGame();
  g->Round = 2;
  g->CardLoc.fill(Loc::OutOfPlay);
  g->CardLoc[0] = 0;
  g->CurSeller = 2;
  // No seat holds a card, so Beatrix's turn ends round 2 at once. Round must become 3, not advance
  // twice.
  HoldAnAuction(*g);
  EXPECT_EQ(g->Round, 3);
  EXPECT_EQ(g->GameState, State::RoundValued);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Beatrix ends the round.");
  // The round's valuation still gives Ambrell 30, and every seat's total line reads 0.
  EXPECT_EQ(g->ArtValue[1][2], 30);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(ledgerText(g->RoundLog[s][2], 2), "Round 2 total: 0\r\n");
}

TEST(NewGame, HidesTheDoubleButtonsOfTheGameLeftBehind)
{
  // A double waits for Doris's second card (state 2, both buttons), or another seat's lone
  // double waits for hers (state 10, No Second Card only), when New Game is chosen.
  struct Case {
    Int state;
    bool cancelShown;
  };
  // Covers both double-waiting states, each with No Second Card shown. Cancel is shown only while
  // Doris picks her own second card.
  for (const Case c : {Case{State::HumanPicksSecond, true}, Case{State::HumanMayComplete, false}}) {
    auto g = fixture::loadedGame();
    g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.6, 0.0});
    NewGame(*g);
    g->GameState = c.state;
    g->table.noSecondCardShown = true;
    g->table.cancelDoubleShown = c.cancelShown;
    g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.6, 0.0});
    NewGame(*g);
    // The new game must reach HumanPicks, with neither double button left visible.
    EXPECT_EQ(g->GameState, State::HumanPicks) << c.state;
    EXPECT_FALSE(fixture::shown(*g).NoSecondCard.visible) << c.state;
    EXPECT_FALSE(fixture::shown(*g).CanSecond.visible) << c.state;
  }
}
