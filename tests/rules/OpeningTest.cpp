/*
 * Checks what openBidding sets up for a lot just put up: the leading seat, the opening minimum and
 * maximum, the panel captions, which controls are enabled and where focus lands. Each test builds
 * a fresh game with lotOnOffer and reads the result through fixture::shown. ScriptedRandom and
 * scripted seats fix the tie draws and the prices a seat asks. Some tests carry on to a finished
 * sale, and there the pass must come before the confirm, as it does on the window.
 */
#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "model/LedgerWords.h"
#include "rules/AuctionLogWriter.h"
#include "rules/BidEntry.h"
#include "rules/Bidding.h"
#include "rules/Confirm.h"
#include "rules/Events.h"
#include "rules/LotOnOffer.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedSeats.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Each constant is a card number that the tests treat as a lot of the kind its name gives; for
// example, FixedCard 5 makes openBidding take the fixed-price path.
constexpr int HiddenCard = 3, FixedCard = 5, OnceAroundCard = 7, OpenCard = 10;

// Every card here is an Ambrell.
std::unique_ptr<Game> lotOnOffer(int card, int seller, std::array<int, 4> limits)
{
  // Each call loads its own game, so no case sees state that another case left behind.
  auto g = fixture::loadedGame();
  // Every call here puts 0 at index 0 and the computer seats' limits at 1 to 3, as the cases read
  // them: {0, 12, 10, 3} gives Axel 12.
  fixture::putLotUp(*g, card, seller, limits);
  return g;
}

}  // namespace

TEST(Opening, OpenAuctionAmongTheComputerSeats)
{
  struct Case {
    const char* name;
    int seller;
    std::array<int, 4> limits;
    // draw is the only value the scripted random source hands out in that case.
    double draw;
    int leader, minBid;
    const char* high;
  };
  // With limits 12 and 9, Axel stands at 10, one above the runner-up, and MinBid is 11. With 12
  // and 10 he stands at 12 and MinBid is 13. A tie at 12 goes to Axel on draw 0.0 and to Beatrix
  // on 0.9. When nobody bids, the seller leads and MinBid is 1.
  const Case cases[] = {
      {"nobody bids: the seller leads", 2, {0, 0, 0, 0}, 0.0, 2, 1, "High: Beatrix (0)"},
      {"nobody bids, the human sells", 4, {0, 0, 0, 0}, 0.0, 4, 1, "High:"},
      {"12 is exactly two above 10", 1, {0, 12, 10, 3}, 0.0, 1, 13, "High: Axel (12)"},
      {"one above the runner-up", 1, {0, 12, 9, 3}, 0.0, 1, 11, "High: Axel (10)"},
      {"a tie drawn for the first", 3, {0, 12, 12, 3}, 0.0, 1, 13, "High: Axel (12)"},
      {"a tie drawn for the second", 3, {0, 12, 12, 3}, 0.9, 2, 13, "High: Beatrix (12)"},
  };
  for (const Case& c : cases) {
    auto g = lotOnOffer(OpenCard, c.seller, c.limits);
    // The high panel starts in its heading form, so each case shows what openBidding writes over
    // it; when the human sells, only the heading "High:" is left.
    g->table.panel.high = {.form = PanelForm::HighHeading};
    g->random = std::make_unique<fixture::ScriptedRandom>(std::vector<double>{c.draw});
    openBidding(*g);
    EXPECT_EQ(g->HighBidder, c.leader) << c.name;
    EXPECT_EQ(g->MinBid, c.minBid) << c.name;
    // The bid box opens at MinBid.
    EXPECT_EQ(fixture::shown(*g).BidBox.caption, std::to_string(c.minBid)) << c.name;
    EXPECT_EQ(fixture::shown(*g).AW_High.caption, c.high) << c.name;
    EXPECT_EQ(g->GameState, State::AwaitingBid);
    EXPECT_TRUE(fixture::shown(*g).BidButton.enabled && fixture::shown(*g).AW_pass.enabled &&
                fixture::shown(*g).BidBox.enabled);
    // Focus goes to AW_pass when Doris, seat 4, is the seller, and to BidButton otherwise.
    EXPECT_EQ(fixture::shown(*g).focus, c.seller == 4 ? "AW_pass" : "BidButton");
  }
}

TEST(Opening, OnceAroundBeforeTheHuman)
{
  struct Case {
    const char* name;
    int seller;
    std::array<int, 4> limits;
    int minBid, maxBid;
    const char* high;
    const char* focus;
  };
  const Case cases[] = {
      {"the human sells and bids last", 4, {0, 8, 15, 20}, 17, 17, "High: Clemens (16)", "AW_pass"},
      {"the human sells, nobody bids", 4, {0, 0, 0, 0}, 0, 0, "High: None (0)", "AW_pass"},
      {"seat 1 sells: seats 2 and 3 bid their limits", 1, {0, 50, 9, 14}, 15, 30, "High: Clemens (14)", "BidButton"},
      {"seat 2 sells: seat 3 bids", 2, {0, 50, 40, 6}, 7, 30, "High: Clemens (6)", "BidBox"},
  };
  for (const Case& c : cases) {
    auto g = lotOnOffer(OnceAroundCard, c.seller, c.limits);
    openBidding(*g);
    EXPECT_EQ(g->MinBid, c.minBid) << c.name;
    EXPECT_EQ(g->MaxBid, c.maxBid) << c.name;
    EXPECT_EQ(fixture::shown(*g).AW_High.caption, c.high) << c.name;
    EXPECT_EQ(fixture::shown(*g).focus, c.focus) << c.name;
    EXPECT_EQ(fixture::shown(*g).BidBox.caption, std::to_string(c.minBid)) << c.name;
    // ends_with allows a prefix before the prompt.
    EXPECT_TRUE(fixture::shown(*g).status.caption.ends_with("Enter Bid")) << c.name;
  }
  // Seat 3 sells, so Doris is first after the seller and no computer seat has bid: MinBid stays 0
  // and the high line shows "?".
  auto first = lotOnOffer(OnceAroundCard, 3, {0, 1, 2, 3});
  // Stale text placed on the status line before opening.
  first->table.status = {Phrase{.verbatim = "old text"}};
  openBidding(*first);
  // Exact equality shows that the stale text is replaced, not added to.
  EXPECT_EQ(fixture::shown(*first).status.caption, "Enter Bid");
  EXPECT_EQ(first->MinBid, 0);
  EXPECT_EQ(fixture::shown(*first).BidBox.caption, "0");  // MaxBid 30 less 30
  EXPECT_EQ(fixture::shown(*first).AW_High.caption, "High: ?");
  EXPECT_EQ(fixture::shown(*first).focus, "BidBox");
}

TEST(Opening, FixedPriceOfAComputerSeller)
{
  // Beatrix's limit of 100 covers any price Axel may ask, so she buys at once and the auction
  // never waits for Doris.
  auto sold = lotOnOffer(FixedCard, 1, {0, 0, 100, 100});
  openBidding(*sold);
  // The price Axel asks is not scripted here, so the test reads it back and checks the rest
  // against it.
  const int price = sold->MinBid;
  EXPECT_EQ(sold->MaxBid, price);
  EXPECT_EQ(sold->GameState, State::FixedPriceBought);
  EXPECT_EQ(sold->CardLoc[FixedCard], 6);  // seat 2 is asked first
  // The buyer pays and the seller receives the same amount, both starting from 100.
  EXPECT_EQ(sold->Money[2], 100 - price);
  EXPECT_EQ(sold->Money[1], 100 + price);
  EXPECT_EQ(fixture::shown(*sold).status.caption, "Ambrell bought by Beatrix for " + std::to_string(price));
  EXPECT_EQ(fixture::shown(*sold).BW_confirm.caption, "OK");
  EXPECT_TRUE(fixture::shown(*sold).BW_confirm.enabled);
  // The ledger entry checked here names the seller Axel.
  EXPECT_EQ(ledgerText(sold->RoundLog[2][1], 1), "Ambrell bought from Axel for " + std::to_string(price) + "\r\n");

  auto offered = lotOnOffer(FixedCard, 3, {0, 100, 100, 0});  // seat 3 sells: nobody before the human
  offered->Money[4] = 0;
  // Seat 3's asked price is scripted to 25; the seats returned by handOverScriptedSeats are the
  // ones whose answers the test sets.
  fixture::handOverScriptedSeats(*offered).seat[3]->price = 25;
  openBidding(*offered);
  // The price stands on the panel while it waits for Doris.
  EXPECT_EQ(fixture::shown(*offered).AW_High.caption, "Price: 25");
  EXPECT_EQ(offered->GameState, State::AwaitingBid);
  EXPECT_EQ(offered->CardLoc[FixedCard], 3);
  EXPECT_FALSE(fixture::shown(*offered).BidButton.enabled);
  EXPECT_TRUE(fixture::shown(*offered).AW_pass.enabled);
  EXPECT_FALSE(fixture::shown(*offered).BidBox.enabled);
  EXPECT_EQ(fixture::shown(*offered).focus, "AW_pass");
  EXPECT_TRUE(fixture::shown(*offered).status.caption.ends_with("Purchase?"));
  // Doris passes: Axel, after the seller, buys, and the line names him.
  clickControl(*offered, "AW_pass");
  clickControl(*offered, "BW_confirm");
  EXPECT_EQ(offered->GameState, State::Settled);
  EXPECT_EQ(fixture::shown(*offered).AW_High.caption, "High: Axel (25)");
}

TEST(Opening, HiddenAuctionAndTheHumansFixedPrice)
{
  auto hidden = lotOnOffer(HiddenCard, 4, {0, 5, 6, 7});
  hidden->ArtValue[1][1] = 30;  // TopValue 60: the box opens at 30
  openBidding(*hidden);
  // "(?)" keeps the bids hidden.
  EXPECT_EQ(fixture::shown(*hidden).AW_High.caption, "High: (?)");
  EXPECT_EQ(fixture::shown(*hidden).BidBox.caption, "30");
  EXPECT_EQ(fixture::shown(*hidden).focus, "AW_pass");
  // MinBid stays 0 even though the box opens at 30.
  EXPECT_EQ(hidden->MinBid, 0);

  auto fixed = lotOnOffer(FixedCard, 4, {0, 5, 6, 7});
  openBidding(*fixed);
  // When Doris sells at a fixed price, she sets the price first, so Confirm Price replaces the
  // bidding controls.
  EXPECT_EQ(fixed->GameState, State::HumanSetsPrice);
  EXPECT_EQ(fixture::shown(*fixed).status.caption, "Enter Price");
  EXPECT_EQ(fixture::shown(*fixed).BW_confirm.caption, "Confirm Price");
  EXPECT_TRUE(fixture::shown(*fixed).BW_confirm.enabled);
  EXPECT_EQ(fixture::shown(*fixed).focus, "BidBox");
  EXPECT_FALSE(fixture::shown(*fixed).BidButton.enabled);
  EXPECT_EQ(fixture::shown(*fixed).AW_High.caption, "High: ?") << "Doris's own price is not set yet";
}

// Every kind a lot can be goes the whole way through its own rules: put up under its name on
// the panel and in the log, and sold at Doris's pass, Axel selling to seats that name no limit.
TEST(Opening, EveryLotKindIsPutUpAndSoldUnderItsName)
{
  for (AuctionKind kind : AllAuctionKinds) {
    // Auction kinds that are not lot kinds are skipped.
    if (!isLotKind(kind)) continue;
    const AuctionKindHome home = homeOf(kind);
    SCOPED_TRACE(translated(home.panelLine));
    // Finds the lowest card number of this kind; the ASSERT ends this iteration if no card
    // matches.
    int card = 1;
    while (card <= CardCount && auctionKindOf(card) != kind) ++card;
    ASSERT_LE(card, CardCount) << "the deck holds every kind";
    auto g = lotOnOffer(card, 1, {});
    // Scripted seats answer the questions, so no seat's own logic decides this sale.
    fixture::handOverScriptedSeats(*g);
    // DoTheBid is used here so that the lot is also written to the panel and the auction log.
    DoTheBid(*g);
    EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, translated(home.panelLine));
    ASSERT_FALSE(g->auctionLog.empty());
    // The log stores the kind as its kindNumber.
    EXPECT_EQ(g->auctionLog.front().kind, kindNumber(kind));
    EXPECT_NE(logLine(g->auctionLog.front()).find(translated(home.logWords)), std::string::npos);
    ASSERT_EQ(g->GameState, State::AwaitingBid);

    // Pass first, then confirm: this is the order the window needs before the sale settles.
    AW_pass_Click(*g);
    BW_confirm_Click(*g);
    EXPECT_EQ(g->GameState, State::Settled);
    EXPECT_TRUE(Loc::isBought(g->CardLoc[card]));
    EXPECT_EQ(g->auctionLog.back().event, LogEvent::Sold);
  }
}
