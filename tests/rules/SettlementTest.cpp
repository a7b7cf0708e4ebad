/*
 * Drives the end of an auction through the human's window. Each case sets up a lot waiting for
 * Doris, answers with a bid or a pass and then a confirm, and checks four results: where the card
 * went, the money moved from buyer to seller, the Settled state with captions and bids reset, and
 * the status text. Cases cover hidden, fixed-price, once-around and open auctions, a fixed price
 * of 0, the open leader's replies to each bid, and the human's own fixed price offered round the
 * table.
 */
#include <gtest/gtest.h>

#include "model/LedgerWords.h"
#include "rules/BidEntry.h"
#include "rules/Confirm.h"
#include "rules/TableWrites.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Ambrell cards of each kind.
constexpr int HiddenCard = 3, FixedCard = 5, OnceAroundCard = 7, OpenCard = 10;

// One lot: the card, its seller, seats 1 to 4's bids or limits (index 0 unused), and the bidding
// state the window opens with.
struct Auction {
  int card;
  int seller;
  std::array<int, 5> bids;  // seats 1..4
  int minBid = 0;
  int amountKeptOnPass = 0;
  int highBidder = 0;
};

// Builds round 1 with everyone at 100 and a bidding ceiling of 100. The card sits with its seller,
// or on the human's block when Doris sells. The state is AwaitingBid and the bid controls are
// open.
std::unique_ptr<Game> auctionWaitingForHuman(const Auction& a)
{
  auto g = fixture::quietRound(1);
  g->AucCard = static_cast<Int>(a.card);
  g->CardLoc[a.card] = static_cast<Int>(a.seller == 4 ? Loc::HumanOnBlock : a.seller);
  g->CurSeller = static_cast<Int>(a.seller);
  for (int s = 1; s <= 4; ++s) {
    g->Money[s] = 100;
    g->Bids[s] = static_cast<Int>(a.bids[s]);
  }
  g->MinBid = static_cast<Int>(a.minBid);
  g->MaxBid = 100;
  g->amountKeptOnPass = static_cast<Int>(a.amountKeptOnPass);
  g->HighBidder = static_cast<Int>(a.highBidder);
  g->GameState = State::AwaitingBid;
  openBidControls(g->table, true);
  return g;
}

// The human's answer: a bid of `amount`, or a pass when it is negative.
void answer(Game& g, int amount)
{
  if (amount < 0) {
    AW_pass_Click(g);
  } else {
    setBidAmount(g, amount);
    BidButton_Click(g);
  }
  // The confirm follows both a bid and a pass, since neither settles the lot alone.
  BW_confirm_Click(g);
}

}  // namespace

// Seats between the seller and Doris are taken as already answered, so only later seats act. For
// example, a fixed price of 20 from seat 3 passes Doris, then seat 1's 10 falls short, and seat
// 2's 25 reaches it. When seller 1's price passes everyone after Doris, seat 1 itself buys. In the
// open case, Doris's pass leaves Beatrix at 6 (one under MinBid 7). Doris's 14 equals Beatrix's
// limit and wins.
TEST(Settlement, BuyerAndPriceByKind)
{
  struct Case {
    const char* name;
    Auction auction;
    int humanAnswer;  // -1 passes
    int buyer, price;
  };
  const Case cases[] = {
      {"hidden read clockwise from the seller", {HiddenCard, 3, {0, 10, 12, 0, 0}}, 12, 4, 12},
      {"hidden: the seller's equal bid wins", {HiddenCard, 2, {0, 15, 15, 3, 0}}, 15, 2, 15},
      {"hidden: nobody bids", {HiddenCard, 1, {0, 0, 0, 0, 0}}, 0, 1, 0},
      {"fixed price of seat 1: the human passes", {FixedCard, 1, {0, 5, 50, 50, 0}, 20}, -1, 1, 20},
      {"fixed price of seat 3: seat 2 takes it", {FixedCard, 3, {0, 10, 25, 40, 0}, 20}, -1, 2, 20},
      {"fixed price: the human buys", {FixedCard, 2, {0, 50, 50, 50, 0}, 20}, 20, 4, 20},
      {"once around of seat 2: seat 1 outbids by one", {OnceAroundCard, 2, {0, 20, 10, 15, 0}, 16}, -1, 1, 16},
      {"once around of the human: nobody bid", {OnceAroundCard, 4, {0, 0, 0, 0, 0}, 0}, -1, 4, 0},
      {"once around of the human: the high bid", {OnceAroundCard, 4, {0, 8, 15, 16, 0}, 17}, -1, 3, 16},
      {"once around of the human: taking it", {OnceAroundCard, 4, {0, 8, 15, 16, 0}, 17}, 17, 4, 17},
      {"open: the human passes", {OpenCard, 1, {0, 5, 14, 3, 0}, 7, 0, 2}, -1, 2, 6},
      {"open: the human reaches the limit", {OpenCard, 1, {0, 5, 14, 3, 0}, 7, 0, 2}, 14, 4, 14},
  };
  for (const Case& c : cases) {
    auto g = auctionWaitingForHuman(c.auction);
    // Kept so that the buyer's and seller's changes can be checked as differences.
    const std::array<Int, 5> moneyBefore = g->Money;
    answer(*g, c.humanAnswer);
    const int seller = c.auction.seller;
    EXPECT_EQ(g->CardLoc[c.auction.card], Loc::boughtBy(c.buyer)) << c.name;
    EXPECT_EQ(g->Money[c.buyer], moneyBefore[c.buyer] - c.price) << c.name;
    // When the buyer is also the seller, the only change is the price taken off, so no seller
    // credit is expected.
    if (c.buyer != seller) {
      EXPECT_EQ(g->Money[seller], moneyBefore[seller] + c.price) << c.name;
    }
    EXPECT_EQ(g->GameState, State::Settled) << c.name;
    EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "OK") << c.name;
    EXPECT_EQ(fixture::shown(*g).BidButton.caption, "Bid");
    EXPECT_EQ(fixture::shown(*g).AW_pass.caption, "Pass");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g->Bids[s], 0) << c.name;
    const std::string buyerName[] = {"", "Axel", "Beatrix", "Clemens", "Doris"};
    EXPECT_TRUE(fixture::shown(*g).status.caption.starts_with(buyerName[c.buyer] + " purchases Ambrell for " +
                                                              std::to_string(c.price)))
        << c.name << ": " << fixture::shown(*g).status.caption;
  }
}

// A computer seller with no money left names a price of 0: whoever takes it buys it for 0, and
// an amount Doris's box kept from an earlier pass does not stand in for the price.
TEST(Settlement, AFixedPriceOfNothingGoesToTheSeatThatTakesIt)
{
  // The fixed price is 0, so the buyer's money must not change in any case. When Doris passes on
  // seat 3's lot, seat 1's limit of 5 reaches 0. On seat 1's own lot, Doris's pass returns the lot
  // to the seller.
  struct Case {
    const char* name;
    int seller;
    int amountKeptOnPass;
    int answer;  // Doris's: a bid of 0, or a pass (-1)
    int buyer;
  };
  const Case cases[] = {
      {"Doris bids 0", 3, 0, 0, 4},
      {"Doris bids 0 with an amount kept", 3, 15, 0, 4},
      {"Doris passes: the first seat after her takes it", 3, 0, -1, 1},
      {"an amount kept is no price", 2, 15, -1, 1},
      {"Doris passes on Axel's own lot: he keeps it", 1, 0, -1, 1},
  };
  for (const Case& c : cases) {
    auto g = auctionWaitingForHuman({FixedCard, c.seller, {0, 5, 5, 5, 0}, 0, c.amountKeptOnPass});
    // Sets the ceiling to 0 so that no bid above the zero price is possible.
    g->MaxBid = 0;
    const int before = g->Money[c.buyer];
    answer(*g, c.answer);
    EXPECT_EQ(g->CardLoc[FixedCard], Loc::boughtBy(c.buyer)) << c.name;
    EXPECT_EQ(g->Money[c.buyer], before) << c.name;
    EXPECT_EQ(g->GameState, State::Settled) << c.name;
  }
}

// The status names the best computer bid beside the price, and both seats' round logs record the
// sale: Clemens as seller and Doris as buyer.
TEST(Settlement, HiddenWinShowsTheBestComputerBid)
{
  auto g = auctionWaitingForHuman({HiddenCard, 3, {0, 10, 12, 0, 0}});
  answer(*g, 12);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Doris purchases Ambrell for 12 (Beatrix: 12)");
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "High: Doris (12)");
  EXPECT_EQ(ledgerText(g->RoundLog[3][1], 1), "Ambrell sold to Doris for 12\r\n");
  EXPECT_EQ(ledgerText(g->RoundLog[4][1], 1), "Ambrell bought from Clemens for 12\r\n");
}

// Beatrix leads with a limit of 14. Doris's 10 is answered with 11, and the box is preset to the
// next minimum of 12. The confirm stays disabled until Doris answers again. Doris's 15 passes the
// limit and settles, moving 15 from Doris (100 to 85) to seller Axel (100 to 115).
TEST(Settlement, OpenAuctionLeaderAnswersEachBid)
{
  auto g = auctionWaitingForHuman({OpenCard, 1, {0, 5, 14, 3, 0}, 7, 0, 2});
  answer(*g, 10);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
  EXPECT_EQ(g->MinBid, 12);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "12");
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "High: Beatrix (11)");
  EXPECT_EQ(fixture::shown(*g).status.caption, "Beatrix has outbid you. Continue?");
  EXPECT_FALSE(fixture::shown(*g).BW_confirm.enabled);
  EXPECT_EQ(fixture::shown(*g).BidButton.caption, "Bid");
  answer(*g, 12);
  EXPECT_EQ(g->MinBid, 15);  // the leader's whole limit, two above the human's bid
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "High: Beatrix (14)");
  answer(*g, 15);
  EXPECT_EQ(g->GameState, State::Settled);
  EXPECT_EQ(g->CardLoc[OpenCard], 8);
  EXPECT_EQ(g->Money[4], 85);
  EXPECT_EQ(g->Money[1], 115);
}

// Doris sets a price and seats 1 to 3 are asked in order. A price of 0 is met by seat 1's limit of
// 0. A price of 25 skips seat 1's 10 and goes to seat 2's 30. If nobody reaches the price, Doris
// must buy. A price of 60 against money of 50 is refused with a dialog, leaving the state and her
// money unchanged.
TEST(HumansFixedPrice, OfferedRoundTheTable)
{
  struct Case {
    const char* name;
    std::array<int, 5> bids;
    int price, money;
    Int state;
    int cardCode;
    const char* status;
  };
  const Case cases[] = {
      {"a price of 0 goes to seat 1",
       {0, 0, 30, 30, 0},
       0,
       100,
       State::FixedPriceBought,
       5,
       "Ambrell bought by Axel for 0"},
      {"the first limit that reaches it",
       {0, 10, 30, 40, 0},
       25,
       100,
       State::FixedPriceBought,
       6,
       "Ambrell bought by Beatrix for 25"},
      {"nobody: the human must buy",
       {0, 10, 10, 10, 0},
       25,
       100,
       State::FixedPriceBought,
       8,
       "You have been forced to purchase your own painting."},
      {"above the human's money", {0, 10, 10, 10, 0}, 60, 50, State::HumanSetsPrice, 11, ""},
  };
  for (const Case& c : cases) {
    auto g = auctionWaitingForHuman({FixedCard, 4, c.bids});
    g->GameState = State::HumanSetsPrice;
    g->Money[4] = static_cast<Int>(c.money);
    setBidAmount(*g, c.price);
    BW_confirm_Click(*g);
    EXPECT_EQ(g->GameState, c.state) << c.name;
    EXPECT_EQ(g->CardLoc[FixedCard], c.cardCode) << c.name;
    if (c.state == State::HumanSetsPrice) {
      EXPECT_EQ(fixture::dialogsOf(*g).shown.at(0).text,
                "You must be able to afford the price you set for the auction.");
      EXPECT_EQ(g->Money[4], c.money);
    } else {
      EXPECT_EQ(fixture::shown(*g).status.caption, c.status) << c.name;
      EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "OK");
    }
  }
}
