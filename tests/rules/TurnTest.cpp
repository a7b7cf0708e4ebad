/*
 * Checks the start of a turn in HoldAnAuction. A seller with no cards hands the turn on to the
 * next seat that holds one. A fifth painting of an artist after four sold ends the round without a
 * sale. When the human offers it, the round ends only after a Yes in the confirmation dialog.
 */
#include <gtest/gtest.h>

#include "rules/HandClicks.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"
#include "support/Shown.h"

using namespace canvora;

TEST(Turn, HumanWithoutCardsPassesTheTurnOn)
{
  auto g = fixture::quietRound(4);
  // Only card 3 is in play, so seat 4 and then seat 1 are skipped and Beatrix sells it.
  g->CardLoc[3] = 2;  // only Beatrix holds a card
  g->CurSeller = 4;
  HoldAnAuction(*g);
  EXPECT_EQ(fixture::shown(*g).nameLbl[4].color, Colour::White);
  EXPECT_EQ(g->CurSeller, 2) << "Axel holds nothing either";
  EXPECT_EQ(g->AucCard, 3);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
}

TEST(Turn, FifthPaintingEndsTheRoundWithoutASale)
{
  auto g = fixture::quietRound(2);
  // With four Ambrell sold, card 7 is the fifth; offering it ends the round.
  for (int n = 3; n <= 6; ++n) g->CardLoc[n] = 5;  // four Ambrell sold
  g->CardLoc[7] = 1;
  g->CurSeller = 1;
  HoldAnAuction(*g);
  EXPECT_EQ(g->CardLoc[7], Loc::EndedRound);
  EXPECT_EQ(g->GameState, State::RoundValued);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Axel ends the round.");

  auto human = fixture::quietRound(2);
  for (int n = 3; n <= 6; ++n) human->CardLoc[n] = 5;
  human->CardLoc[7] = 4;
  human->CurSeller = 4;
  HoldAnAuction(*human);
  updateSeatDisplays(*human);
  // A No keeps Doris choosing with no lot set; the Yes that follows ends the round.
  fixture::dialogsOf(*human).answers = {false};
  myHand_DblClick(*human, 1);
  EXPECT_EQ(human->GameState, State::HumanPicks);
  EXPECT_EQ(human->AucCard, 0);
  EXPECT_EQ(fixture::dialogsOf(*human).shown.at(0).text, "Are you sure you want to end the round?");
  fixture::dialogsOf(*human).answers = {true};
  myHand_DblClick(*human, 1);
  EXPECT_EQ(human->CardLoc[7], Loc::EndedRound);
  EXPECT_EQ(human->GameState, State::RoundValued);
}
