#include <gtest/gtest.h>

#include <algorithm>

#include "ai/Network.h"
#include "players/ComputerSeat.h"
#include "players/Limits.h"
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
    std::array<double, 6> count;  // bought this round, the lot included
    int lotArtist;
    std::optional<int> expected;
  };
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
    EXPECT_EQ(nextSellersCap(*g, 2, 50), 50) << "no card of the next seller can end this round";
    EXPECT_EQ(g->CardLoc[1], 1);
    EXPECT_EQ(g->CardLoc[5], 1);
  }
}

// The cap as DoTheBid applies it, between the network's limits and the opening of the
// bidding. The lot is an Ambrell put up for an open auction in round 1; the next seller's
// expected limit is its network limit, recomputed here as DoTheBid gathers it, lowered to
// one below the value foreseen (worked by hand in each case) when that is no higher. The
// seats price with the first generation, whose limits lie above the worked values.
TEST(NextSellerCap, LowersTheNextSellersLimitWhenTheBiddingOpens)
{
  constexpr int OpenAmbrell = 10, TuvoHidden = 15, TuvoDouble = 13;
  constexpr std::array<int, 4> TuvoBought = {19, 21, 22, 24};
  struct Case {
    const char* name;
    int seller;
    int tuvoBought;        // Tuvo paintings bought this round; four make the next Tuvo end it
    int nextHolds;         // the next seller's only card
    bool marisel, dervik;  // two paintings of each bought this round
    std::optional<int> foreseen;
  };
  const Case cases[] = {
      // Tuvo 5 first, Marisel 2 second, the lot's Ambrell 1 third: 10.
      {"the lot would be third: worth 10", 1, 4, TuvoHidden, true, false, 10},
      // Tuvo 5, Marisel 2, Dervik 2, then the lot's Ambrell 1 out of the places: 0, so 0.
      {"the lot would be fourth: worth nothing", 1, 4, TuvoHidden, true, true, 0},
      {"after Beatrix, Clemens is the next seller", 2, 4, TuvoHidden, true, false, 10},
      {"a double without a single cannot be played", 1, 4, TuvoDouble, true, false, std::nullopt},
      {"with three Tuvo sold a fourth ends nothing", 1, 3, TuvoHidden, true, false, std::nullopt},
      {"after Clemens, Doris sells next: nobody is capped", 3, 4, TuvoHidden, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const int next = c.seller % 4 + 1;
    const int holder = next == HumanSeat ? 2 : next;  // Beatrix holds the card when Doris sells next
    auto position = [&] {
      auto g = fixture::gameOnFirstGeneration();
      handOverComputerSeats(*g);
      fixture::putLotUp(*g, OpenAmbrell, c.seller);
      for (int k = 0; k < c.tuvoBought; ++k) g->CardLoc[TuvoBought[k]] = 5;
      if (c.marisel) g->CardLoc[28] = g->CardLoc[29] = 6;
      if (c.dervik) g->CardLoc[40] = g->CardLoc[41] = 7;
      g->CardLoc[c.nextHolds] = static_cast<Int>(holder);
      return g;
    };
    auto twin = position();
    std::array<int, 4> uncapped{};
    for (int i = 1; i <= 3; ++i) {
      const float N = calcneurons(*twin, i, 1, LotSize::Single, c.seller);
      uncapped[i] = computerLimit(N, 30, false, i == c.seller, 100);
    }

    auto g = position();
    const Int lotCode = g->CardLoc[OpenAmbrell];
    DoTheBid(*g);
    for (int i = 1; i <= 3; ++i) {
      int expected = uncapped[i];
      if (i == next && c.foreseen) {
        ASSERT_GE(uncapped[i], *c.foreseen) << c.name << ": the case must show a limit lowered";
        expected = std::max(*c.foreseen - 1, 0);
      }
      EXPECT_EQ(g->Bids[i], expected) << c.name << ", seat " << i;
    }
    EXPECT_EQ(g->CardLoc[OpenAmbrell], lotCode) << c.name;
    EXPECT_EQ(g->CardLoc[c.nextHolds], holder) << c.name;
    EXPECT_EQ(g->GameState, State::AwaitingBid) << c.name;
  }
}
