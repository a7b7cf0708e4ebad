/*
 * Checks the human's bid controls: how the bid box filters, shows and reads typed or written
 * amounts, how the step buttons and arrow keys clamp to MinBid and MaxBid, and how the bid and
 * pass buttons refuse, lock and cancel. awaitingBid builds each starting table: a loaded game in
 * AwaitingBid with 100 money, both bounds set, the panel showing the auction kind and the controls
 * open. It then either empties the box or writes an amount into it. Every expectation reads the
 * board through fixture::shown or the dialogs the fixture recorded.
 */
#include <gtest/gtest.h>

#include "rules/BidEntry.h"
#include "rules/Events.h"
#include "rules/TableWrites.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// An auction waiting for the human's bid, every bid control enabled.
std::unique_ptr<Game> awaitingBid(int minBid, int maxBid, const std::string& box, AuctionKind kind = AuctionKind::Open)
{
  auto g = fixture::loadedGame();
  g->GameState = State::AwaitingBid;
  // 100 money by default, so only MaxBid limits a bid unless a case lowers it.
  g->Money[4] = 100;
  g->MinBid = static_cast<Int>(minBid);
  g->MaxBid = static_cast<Int>(maxBid);
  g->table.panel.kind = {.form = PanelForm::Kind, .kind = static_cast<Int>(kindNumber(kind))};
  openBidControls(g->table, true);
  // An empty string leaves the box empty rather than writing 0, because an empty box shows nothing
  // even though it reads as 0.
  if (box.empty())
    emptyBidBox(g->table);
  else
    setBidAmount(*g, std::stoi(box));
  return g;
}

// The text of every dialog shown so far, in order.
std::vector<std::string> messages(Game& g)
{
  std::vector<std::string> texts;
  for (const auto& shown : fixture::dialogsOf(g).shown) texts.push_back(shown.text);
  return texts;
}

}  // namespace

// What Doris types shows as she typed it, digits only, and its number is her amount.
TEST(BidBox, ShowsTheDigitsTypedAndReadsTheirNumber)
{
  struct Case {
    const char* typed;
    const char* shown;
    int amount;
  };
  // Non-digits are dropped from the shown text. Leading zeros stay on screen but not in the
  // number: "007" shows as typed and reads as 7.
  const Case cases[] = {{"1a2", "12", 12}, {"-5", "5", 5}, {"", "", 0}, {"x", "", 0}, {"007", "007", 7}, {"0", "0", 0}};
  for (const Case& c : cases) {
    auto g = awaitingBid(0, 50, "30");
    typeIntoBidBox(*g, c.typed);
    EXPECT_EQ(fixture::shown(*g).BidBox.caption, c.shown) << c.typed;
    EXPECT_EQ(bidBoxAmount(*g), c.amount) << c.typed;
  }
}

// The amount the rules write replaces what was typed and shows as its digits; a box the
// rules emptied shows nothing and reads 0.
TEST(BidBox, ShowsTheAmountTheRulesWrite)
{
  auto g = awaitingBid(0, 50, "");
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "");
  EXPECT_EQ(bidBoxAmount(*g), 0);
  typeIntoBidBox(*g, "007");
  // Stepping up from "007" reads 7, then writes 8 as plain digits.
  bidUP_Click(*g);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "8");
  EXPECT_EQ(bidBoxAmount(*g), 8);
  // Doris opening a once-around auction with less money than the first place pays.
  setBidAmount(*g, -10);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "10");
  EXPECT_EQ(bidBoxAmount(*g), 10);
}

TEST(BidBox, StepsStopAtTheBounds)
{
  struct Case {
    const char* name;
    int minBid, maxBid;
    const char* box;
    void (*step)(Game&);
    const char* expected;
  };
  // The double buttons step by ten and the single ones by one, each clamped to the bound. From an
  // empty box, one step up gives 1.
  const Case cases[] = {
      {"up-up to the bound", 0, 45, "40", BidUPUP_Click, "45"},
      {"up at the bound", 0, 45, "45", bidUP_Click, "45"},
      {"up-up by ten", 0, 45, "30", BidUPUP_Click, "40"},
      {"down-down to the bound", 12, 45, "15", BidDOWNDOWN_Click, "12"},
      {"down at the bound", 12, 45, "12", bidDOWN_Click, "12"},
      {"up from empty", 0, 45, "", bidUP_Click, "1"},
      {"down", 0, 45, "7", bidDOWN_Click, "6"},
  };
  for (const Case& c : cases) {
    auto g = awaitingBid(c.minBid, c.maxBid, c.box);
    c.step(*g);
    EXPECT_EQ(fixture::shown(*g).BidBox.caption, c.expected) << c.name;
  }
  auto g = awaitingBid(0, 45, "");
  // Releasing key 38 steps up by one and key 40 steps down by one. Stepping down stops at the
  // lower bound, 0.
  releaseKeyInBidBox(*g, 38);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "1");
  releaseKeyInBidBox(*g, 40);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "0");
  releaseKeyInBidBox(*g, 40);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "0");
}

TEST(BidButton, RefusesOutOfBoundsAndSetsTheBound)
{
  struct Case {
    int minBid, maxBid, money;
    const char* box;
    const char* message;
    const char* boxAfter;
  };
  // The upper refusal bound is the smaller of MaxBid and the human's money: 60 allowed but 30 held
  // refuses 40 at 30.
  const Case cases[] = {
      {0, 45, 100, "50", "Cannot bid above 45", "45"},
      {0, 60, 30, "40", "Cannot bid above 30", "30"},
      {12, 45, 100, "5", "Cannot bid below 12", "12"},
  };
  for (const Case& c : cases) {
    auto g = awaitingBid(c.minBid, c.maxBid, c.box);
    g->Money[4] = static_cast<Int>(c.money);
    BidButton_Click(*g);
    // Each refusal shows exactly one dialog, writes the bound into the box, and leaves the button
    // in its unlocked Bid state.
    EXPECT_EQ(messages(*g), std::vector<std::string>{c.message});
    EXPECT_EQ(fixture::shown(*g).BidBox.caption, c.boxAfter);
    EXPECT_EQ(fixture::shown(*g).BidButton.caption, "Bid");
    EXPECT_FALSE(fixture::shown(*g).BW_confirm.enabled);
  }
}

TEST(BidButton, AcceptsLocksAndCancels)
{
  auto g = awaitingBid(0, 45, "");
  // The bid is accepted: the button turns to Cancel and the confirm button takes focus. Every way
  // of changing the amount, and passing, is then disabled until the bid is cancelled.
  BidButton_Click(*g);  // an empty box is a bid of 0
  Board b = fixture::shown(*g);
  EXPECT_TRUE(messages(*g).empty());
  EXPECT_EQ(b.BidButton.caption, "Cancel");
  EXPECT_TRUE(b.BW_confirm.enabled);
  EXPECT_EQ(b.focus, "BW_confirm");
  EXPECT_FALSE(b.BidBox.enabled);
  EXPECT_FALSE(b.bidUP.enabled);
  EXPECT_FALSE(b.AW_pass.enabled);
  BidButton_Click(*g);
  b = fixture::shown(*g);
  EXPECT_EQ(b.BidButton.caption, "Bid");
  EXPECT_TRUE(b.BidBox.enabled);
  EXPECT_TRUE(b.BidUPUP.enabled);
  EXPECT_TRUE(b.AW_pass.enabled);
  EXPECT_FALSE(b.BW_confirm.enabled);
}

TEST(PassButton, RemembersTheAmountForCancel)
{
  auto g = awaitingBid(0, 45, "25");
  // Passing shows 0 and locks the box, while keeping the typed 25 so a cancel can restore it.
  AW_pass_Click(*g);
  EXPECT_EQ(fixture::shown(*g).AW_pass.caption, "Cancel");
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "0");
  EXPECT_FALSE(fixture::shown(*g).BidBox.enabled);
  EXPECT_FALSE(fixture::shown(*g).BidButton.enabled);
  EXPECT_TRUE(fixture::shown(*g).BW_confirm.enabled);
  EXPECT_EQ(g->amountKeptOnPass, 25);
  AW_pass_Click(*g);
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "25");
  EXPECT_TRUE(fixture::shown(*g).BidButton.enabled);
  EXPECT_TRUE(fixture::shown(*g).BidBox.enabled);

  setBidAmount(*g, 0);
  // Passing from 0 does not overwrite the amount kept earlier.
  AW_pass_Click(*g);  // passing with 0 keeps the earlier amount
  EXPECT_EQ(g->amountKeptOnPass, 25);
}

TEST(PassButton, FixedPriceCancelKeepsThePriceLocked)
{
  // A fixed-price lot sets both bounds to 30. With only 20 money, no amount fits between the two
  // refusals.
  auto g = awaitingBid(30, 30, "30", AuctionKind::FixedPrice);
  g->table.bidBoxOpen = false;
  g->Money[4] = 20;
  // Pass then cancel leaves the box and the step buttons locked, because the rules closed the box,
  // while the bid button stays usable.
  AW_pass_Click(*g);
  AW_pass_Click(*g);
  EXPECT_FALSE(fixture::shown(*g).BidBox.enabled);
  EXPECT_FALSE(fixture::shown(*g).bidUP.enabled);
  EXPECT_TRUE(fixture::shown(*g).BidButton.enabled);
  // The first bid is clamped down to 20 by the money limit, and the next is refused again because
  // 20 is below the price.
  BidButton_Click(*g);
  EXPECT_EQ(messages(*g), std::vector<std::string>{"Cannot bid above 20"});
  EXPECT_EQ(fixture::shown(*g).BidBox.caption, "20");
  BidButton_Click(*g);  // the human's money is below the price: no amount is accepted
  EXPECT_EQ(messages(*g).back(), "Cannot bid below 30");
  EXPECT_FALSE(fixture::shown(*g).BidBox.enabled);
}
