/*
 * Tests the cap on the next seller's bid. foreseenLotValue predicts what the lot's artist will be
 * worth if the next seller, holding the laid-out hand, ends the round. It returns nullopt when no
 * card can end it or the ranking is unclear. capNextSellersLimit must leave the lot's cards and
 * the next seller's bid alone when no card of that seller can end the round.
 */
#include <gtest/gtest.h>

#include "rules/Bidding.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

using Column = fixture::HandColumn;

GameRecord handLaidOut(const std::vector<Column>& columns)
{
  GameRecord r;
  fixture::layOutHand(r, columns);
  return r;
}

}  // namespace

TEST(NextSellerCap, ForeseesTheLotsValueWhenTheNextSellerEndsTheRound)
{
  struct Case {
    const char* name;
    std::vector<Column> hand;
    // Indexed by artist 1 to 5, with index 0 unused.
    std::array<double, 6> count;  // bought this round, the lot included
    int lotArtist;
    std::optional<int> expected;
  };
  // In the first case, Tuvo stands at 4 and the seller's Tuvo is fifth, ending the round. Ambrell,
  // at 2 plus the lot, places second, so the case expects 20 plus the 30 Ambrell already holds.
  const Case cases[] = {
      {"a Tuvo ends the round: Ambrell second", {{3, 2.0f}, {15, 10.0f}}, {0, 2, 4, 1, 0, 0}, 1, 20 + 30},
      {"a fractional top score never matches", {{3, 2.0f}, {15, 10.5f}}, {0, 2, 4, 1, 0, 0}, 1, std::nullopt},
      {"the round-ending card is of the lot's artist", {{15, 10.0f}}, {0, 0, 4, 0, 0, 0}, 2, std::nullopt},
      {"the lot's artist out of the places", {{3, 1.0f}, {15, 10.0f}}, {0, 2, 4, 2, 0, 1}, 5, 0},
      {"a double without a single of its artist is not eligible",
       {{3, 5.0f}, {13, 10.0f}},
       {0, 2, 3, 0, 0, 0},
       1,
       std::nullopt},
      {"a double with a single of its artist ends the round",
       {{13, 10.0f}, {15, 1.0f}},
       {0, 1, 3, 0, 0, 0},
       1,
       20 + 30},
      {"not enough sold to end the round", {{15, 10.0f}}, {0, 2, 3, 0, 0, 0}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    GameRecord r = handLaidOut(c.hand);
    // Ambrell's earlier value of 30 is what the expected sums add to.
    r.ArtValue[1][1] = 30;
    EXPECT_EQ(foreseenLotValue(r, static_cast<int>(c.hand.size()), c.count, c.lotArtist), c.expected) << c.name;
  }
}

TEST(NextSellerCap, LotKeepsItsCodesWhateverTheNextSellerHolds)
{
  for (const bool nextHoldsCards : {false, true}) {
    auto g = fixture::quietRound(1);
    g->CurSeller = 1;
    g->AucCard = 1;  // an Ambrell double with its partner
    g->SecondCard = 5;
    g->CardLoc[1] = g->CardLoc[5] = 1;
    if (nextHoldsCards) g->CardLoc[20] = g->CardLoc[40] = 2;
    g->Bids[2] = 50;
    // The next seller's bid of 50 must survive, and both cards of the lot keep seat 1's code,
    // whether or not that seller holds cards.
    capNextSellersLimit(*g);
    EXPECT_EQ(g->CardLoc[1], 1);
    EXPECT_EQ(g->CardLoc[5], 1);
    EXPECT_EQ(g->Bids[2], 50) << "no card of the next seller can end this round";
  }
}
