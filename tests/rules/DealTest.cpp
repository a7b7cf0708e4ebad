#include <gtest/gtest.h>

#include "model/Counts.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"

using namespace canvora;

namespace {
// Cards 1..6 dealt, dealt, deck, dealt, deck, deck; every other card dealt.
GameRecord workedExample()
{
  GameRecord r;
  r.CardLoc.fill(1);
  r.CardLoc[0] = 0;
  r.CardLoc[3] = r.CardLoc[5] = r.CardLoc[6] = Loc::Deck;
  return r;
}
}  // namespace

TEST(Deal, DrawPicksFirstDeckCardAtOrAfterMPlusS)
{
  const GameRecord r = workedExample();
  EXPECT_EQ(deckCardForDraw(r, 1), 3);
  EXPECT_EQ(deckCardForDraw(r, 2), 5);
  EXPECT_EQ(deckCardForDraw(r, 3), 5);  // card 6 can never be drawn
}

TEST(Deal, LastCardOfTheDeckIsFound)
{
  GameRecord r;
  r.CardLoc.fill(2);
  r.CardLoc[0] = 0;
  r.CardLoc[70] = Loc::Deck;
  EXPECT_EQ(deckCardForDraw(r, 1), 70);
}

TEST(Deal, RoundsDealNineFourFourNoneAndLeaveTwoCards)
{
  auto g = fixture::loadedGame();
  const std::array<int, 5> expectedPerSeat = {0, 9, 4, 4, 0};
  int handsBefore = 0;
  for (int round = 1; round <= 4; ++round) {
    std::array<int, 5> before{};
    for (int s = 1; s <= 4; ++s) before[s] = cardsInHand(*g, s);
    deal(*g, round);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(cardsInHand(*g, s) - before[s], expectedPerSeat[round]) << round;
    EXPECT_EQ(cardsInAllHands(*g) - handsBefore, 4 * expectedPerSeat[round]);
    handsBefore = cardsInAllHands(*g);
  }
  int inDeck = 0;
  for (int n = 1; n <= 70; ++n) inDeck += g->CardLoc[n] == Loc::Deck;
  EXPECT_EQ(inDeck, 2);
}

TEST(Deal, SeatsAreServedInOrderEachInARow)
{
  auto g = fixture::loadedGame();
  g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{0.0});
  deal(*g, 1);  // every draw is m = 1: the lowest deck card
  for (int n = 1; n <= 36; ++n) EXPECT_EQ(g->CardLoc[n], (n - 1) / 9 + 1) << "card " << n;
  EXPECT_EQ(g->CardLoc[37], Loc::Deck);
}

// Round 1 dealt from seed 1, hand by hand, so a changed signature tells whether the
// generator or the dealing moved. The first three cards worked by hand: the draws 40 of 70,
// 53 of 69 and 67 of 68 give card 40; card 54 (53 + the one dealt card before it); card 69
// (67 + two).
TEST(Deal, SeedOneDealsThesePinnedHands)
{
  auto g = fixture::loadedGame();
  g->random = std::make_unique<SeededRandom>(1);
  deal(*g, 1);
  const std::array<std::array<int, 9>, 5> hands = {{{},
                                                    {18, 30, 31, 35, 40, 53, 54, 62, 69},
                                                    {10, 26, 27, 29, 36, 41, 43, 55, 56},
                                                    {3, 4, 5, 8, 19, 28, 32, 45, 59},
                                                    {2, 16, 22, 23, 33, 34, 37, 44, 60}}};
  for (int s = 1; s <= SeatCount; ++s)
    for (const int card : hands[s]) EXPECT_EQ(g->CardLoc[card], s) << "card " << card;
  EXPECT_EQ(cardsInAllHands(*g), 36);
}
