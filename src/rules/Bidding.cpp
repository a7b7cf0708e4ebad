/*
 * Puts a lot up for auction and plays every computer turn that comes before the human's. DoTheBid
 * describes the lot from the record, counts and logs the offer, shows it on the panel, and gathers
 * the computer seats' limits into Bids. It then calls openBidding, which hands the lot to its
 * kind's open function (openHidden, openFixedPrice, openOnceAround or openOpen). Each open
 * function leaves MinBid, MaxBid, the bid box, the open controls, the focus and the turn state
 * ready for the human's turn.
 */
#include "rules/Bidding.h"

#include <vector>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "rules/AuctionKindRules.h"
#include "rules/AuctionLogWriter.h"
#include "rules/BidEntry.h"
#include "rules/History.h"
#include "rules/LotOnOffer.h"
#include "rules/Payments.h"
#include "rules/SeatChoices.h"
#include "rules/SeatDisplays.h"
#include "rules/TableWrites.h"

namespace canvora {
namespace {

Lot describeLot(const GameRecord& r)
{
  // A double's ceiling is twice the artist's top value: with a top value of 30, a double's ceiling
  // is 60.
  Lot lot{};
  lot.artistNumber = artist(static_cast<int>(r.AucCard));
  lot.kind = lotKind(r);
  lot.isDouble = lotIsDouble(r);
  lot.topValue = topValueOf(r, lot.artistNumber);
  lot.ceiling = lot.isDouble ? 2 * lot.topValue : lot.topValue;
  return lot;
}

void showLot(Game& g, const Lot& lot)
{
  TableFacts& t = g.table;
  // A status that ends with a completion is left standing; any other status is cleared before the
  // new lot shows.
  if (!statusEndsWithCompletion(g)) clearStatus(g);
  t.panel.artist = lotTag(g);
  // No bid yet: the last lot's high bid must not stand over this one while the seats weigh
  // it. Every opening but the open auction's writes the line afresh anyway; an open auction
  // the selling Doris leads keeps the old line, as it always has.
  if (rulesOf(lot.kind).clearsHighLineOnOffer) t.panel.high = {.form = PanelForm::HighHeading};
  t.lotFaceCard[0] = g.AucCard;
  t.lotFaceShown[0] = true;
  // The second face is shown only for a double. For a single, slot 1 is left as it was, and
  // startNextTurn hides both slots between turns.
  if (lot.isDouble) {
    t.lotFaceCard[1] = g.SecondCard;
    t.lotFaceShown[1] = true;
  }
  t.panel.kind = {.form = PanelForm::Kind, .kind = static_cast<Int>(kindNumber(lot.kind))};
  t.panel.seller = sellerLine(g.CurSeller);
  t.cancelDoubleShown = false;
  t.noSecondCardShown = false;
}

void gatherComputerLimits(Game& g, const Lot& lot)
{
  // Seats 1..3 are asked for their limits, and seat 4's entry is zeroed. The human's ceiling is
  // the lot's ceiling or her money, whichever is less: a ceiling of 60 with 45 money gives MaxBid
  // 45.
  for (int i = 1; i <= 3; ++i) g.Bids[i] = static_cast<Int>(askLimit(g, i));
  g.Bids[4] = 0;
  g.MaxBid = static_cast<Int>(lot.ceiling < g.Money[HumanSeat] ? lot.ceiling : g.Money[HumanSeat]);
}

// The hidden auction and the once-around auction with the human bidding early end here.
void endWithBidBoxFocus(Game& g)
{
  giveFocus(g, "BidBox");
  updateSeatDisplays(g);
}

}  // namespace

void openHidden(Game& g, const Lot& lot)
{
  openBidControls(g.table, true);
  g.MinBid = 0;
  g.table.panel.high = {.form = PanelForm::HighSealed};
  announceMore(g, {.kind = PhraseKind::EnterBid});
  g.setTurnState(TurnState::AwaitingBid);
  setBidAmount(g, lot.openingAmount());
  // When the human is the seller, focus goes to Pass; otherwise it goes to the bid box.
  if (g.CurSeller == HumanSeat) {
    giveFocus(g, "AW_pass");
    updateSeatDisplays(g);
  } else {
    endWithBidBoxFocus(g);
  }
}

namespace {

void openFixedPriceForHumanSeller(Game& g, const Lot& lot)
{
  TableFacts& t = g.table;
  t.panel.high = {.form = PanelForm::HighToCome};
  announce(g, {.kind = PhraseKind::EnterPrice});
  // The human seller types the price into the box, starting from the opening amount. Confirm then
  // reads this state as HumanSetsPrice and takes the price.
  t.bidBoxOpen = true;
  openStepButtons(t, true);
  giveFocus(g, "BidBox");
  t.confirm = {.says = ConfirmSays::ConfirmPrice};
  t.confirmOpen = true;
  g.setTurnState(TurnState::HumanSetsPrice);
  setBidAmount(g, lot.openingAmount());
  g.MinBid = 0;
  updateSeatDisplays(g);
}

void sellAtFixedPriceBeforeHuman(Game& g, int buyer, int price)
{
  TableFacts& t = g.table;
  // Paying notes the sale, so its words follow it.
  paySale(g, buyer, g.CurSeller, price);
  announceSale(g, buyer, price);
  setBidAmount(g, price);
  t.panel.high = highLine(buyer, price);
  UpdateHistory(g, buyer, g.CurSeller, price, artist(static_cast<int>(g.AucCard)), lotIsDouble(g));
  setLotCode(g, Loc::boughtBy(buyer));
  g.setTurnState(TurnState::FixedPriceBought);
  updateSeatDisplays(g);
  t.confirm = {.says = ConfirmSays::Ok};
  t.confirmOpen = true;
  giveFocus(g, "BW_confirm");
}

void openFixedPriceForComputerSeller(Game& g)
{
  TableFacts& t = g.table;
  const int price = askFixedPrice(g, g.CurSeller);
  noteInLog(g, {.event = LogEvent::SetsPrice, .seat = g.CurSeller, .amount = price});
  // The price stands on the panel as it is set, while the seats before Doris decline it.
  t.panel.high = priceLine(price);
  // Setting both bounds to the price keeps the steps and checks of BidEntry from moving the box
  // off it.
  g.MinBid = g.MaxBid = static_cast<Int>(price);
  // Only the seats after the seller, up to seat 3, come before the human. The first of them whose
  // limit reaches the price buys at once; each seat passed over is logged as declining.
  for (int i = g.CurSeller + 1; i <= 3; ++i) {
    if (g.Bids[i] >= price) {
      sellAtFixedPriceBeforeHuman(g, i, price);
      return;
    }
    noteInLog(g, {.event = LogEvent::Declines, .seat = i});
  }
  t.passOpen = true;
  const bool canAfford = g.Money[HumanSeat] >= price;
  // The human may always pass, but may bid only when her money covers the price.
  t.bidOpen = canAfford;
  giveFocus(g, canAfford ? "BidButton" : "AW_pass");
  g.setTurnState(TurnState::AwaitingBid);
  announceMore(g, {.kind = PhraseKind::Purchase});
  setBidAmount(g, price);
  updateSeatDisplays(g);
}

}  // namespace

void openFixedPrice(Game& g, const Lot& lot)
{
  if (g.CurSeller == HumanSeat)
    openFixedPriceForHumanSeller(g, lot);
  else
    openFixedPriceForComputerSeller(g);
}

void openOnceAround(Game& g, const Lot& lot)
{
  TableFacts& t = g.table;
  // The seat after the seller, counting round the table: seller 4 gives seat 1, seller 2 gives
  // seat 3.
  const int firstBidder = g.CurSeller % 4 + 1;
  if (firstBidder == HumanSeat) {
    g.MinBid = 0;
    openBidControls(t, true);
    g.setTurnState(TurnState::AwaitingBid);
    announce(g, {.kind = PhraseKind::EnterBid});
    t.panel.high = {.form = PanelForm::HighToCome};
    // The human bids first and is offered her ceiling less the first-place payout (the double
    // payout for a double) as a starting amount.
    setBidAmount(g, g.MaxBid - (lot.isDouble ? DoubleFirstPlacePayout : FirstPlacePayout));
    endWithBidBoxFocus(g);
    return;
  }
  const bool humanSells = g.CurSeller == HumanSeat;
  int leader = 0;
  for (int i = firstBidder; i <= 3; ++i) {
    const int before = leader;
    // With the human selling, seat 3 bids last before her. If its limit beats the leader's, it
    // bids only one more than the leader's amount rather than its whole limit: leader seat 2 at 20
    // and seat 3's limit 35 make seat 3's bid 21.
    if (humanSells && i == 3) {
      if (g.Bids[3] > g.Bids[leader]) {
        g.Bids[3] = static_cast<Int>(g.Bids[leader] + 1);
        leader = 3;
      }
    } else if (g.Bids[i] > g.Bids[leader]) {
      leader = i;
    }
    // A seat that took the lead is logged as bidding its amount; any other seat is logged as
    // passing.
    noteInLog(g, leader != before ? LogEntry{.event = LogEvent::Bids, .seat = i, .amount = g.Bids[i]}
                                  : LogEntry{.event = LogEvent::Passes, .seat = i});
    // Each turn shows at once on the panel, so the table is right at every happening.
    t.panel.high = leader == 0 ? PanelLine{.form = PanelForm::HighNone} : highLine(leader, g.Bids[leader]);
  }
  g.MinBid = static_cast<Int>(g.Bids[leader] + 1);
  t.bidBoxOpen = true;
  openStepButtons(t, true);
  if (humanSells) {
    if (leader == 0) g.MinBid = 0;
    // The selling human may only match the high bid, or take the lot at 0 when nobody bid, so her
    // ceiling drops to MinBid, or to her money if that is less.
    g.MaxBid = g.MinBid < g.Money[HumanSeat] ? g.MinBid : g.Money[HumanSeat];
  }
  t.bidOpen = t.passOpen = true;
  g.setTurnState(TurnState::AwaitingBid);
  announceMore(g, {.kind = PhraseKind::EnterBid});
  setBidAmount(g, g.MinBid);
  // After a one-seat round (seller 1) or when she sells, focus goes to a button; otherwise it goes
  // to the bid box.
  if (firstBidder == 2 || humanSells) {
    giveFocus(g, humanSells ? "AW_pass" : "BidButton");
    updateSeatDisplays(g);
  } else {
    endWithBidBoxFocus(g);
  }
}

void openOpen(Game& g, const Lot& /*lot*/)
{
  int top = 0;
  // Finds the highest computer limit, then every seat that holds it.
  for (int i = 1; i <= 3; ++i) top = g.Bids[i] > top ? g.Bids[i] : top;
  std::vector<int> tied;
  for (int i = 1; i <= 3; ++i)
    if (g.Bids[i] == top) tied.push_back(i);
  int leader;
  int high;
  if (tied.size() == 1) {
    leader = tied.front();
    int runnerUp = 0;
    for (int i = 1; i <= 3; ++i)
      if (i != leader && g.Bids[i] > runnerUp) runnerUp = g.Bids[i];
    high = runnerUp + 1;
    // A lone leader opens one above the runner-up, or at its own limit when that is exactly one
    // more. Limits 10, 12 and 5: seat 2 leads, the runner-up has 10, high is 11, and because 12 ==
    // 11 + 1 the opening is 12.
    if (g.Bids[leader] == high + 1) high = g.Bids[leader];
  } else {
    // A tie is settled by a draw among the tied seats, and they open at the shared top.
    // randomDraw's result less one indexes tied.
    leader = tied[randomDraw(*g.random, static_cast<int>(tied.size())) - 1];
    high = top;
  }
  // With every limit 0 nobody opens. The seller is recorded as high bidder at 0, which logs as
  // NobodyOpens, and MinBid becomes 1.
  if (high == 0) leader = g.CurSeller;
  noteInLog(g, {.event = LogEvent::Opens, .seat = leader, .amount = high});
  g.MinBid = static_cast<Int>(high + 1);
  announceMore(g, {.kind = PhraseKind::EnterBid});
  openBidControls(g.table, true);
  g.HighBidder = static_cast<Int>(leader);
  // The panel's high line is written only when a seat other than the human leads.
  if (leader != HumanSeat) g.table.panel.high = highLine(leader, high);
  setBidAmount(g, g.MinBid);
  g.setTurnState(TurnState::AwaitingBid);
  giveFocus(g, g.CurSeller == HumanSeat ? "AW_pass" : "BidButton");
  updateSeatDisplays(g);
}

void DoTheBid(Game& g)
{
  const Lot lot = describeLot(g);
  // Counts the auction by kind in the game's tally before anything else happens to it.
  ++g.tally.auctionsByKind[kindNumber(lot.kind)];
  noteInLog(g, {.event = LogEvent::Offer,
                .seat = g.CurSeller,
                .artist = lot.artistNumber,
                .kind = kindNumber(lot.kind),
                .paintings = lot.isDouble ? 2 : 1});
  showLot(g, lot);
  gatherComputerLimits(g, lot);
  // The seat after the seller weighs its limit again with every limit known.
  if (g.CurSeller != 3) {
    // A seller of 3 is skipped, since its next seat, 4, is the entry gatherComputerLimits zeroed
    // rather than asked.
    const int next = g.CurSeller % 4 + 1;
    g.Bids[next] = static_cast<Int>(askNextSellersLimit(g, next, g.Bids[next]));
  }
  openBidding(g);
}

void openBidding(Game& g)
{
  const Lot lot = describeLot(g);
  // The lot is described again from the record, so openBidding also works when called on its own
  // with the limits already in Bids.
  rulesOf(lot.kind).open(g, lot);
}

}  // namespace canvora
