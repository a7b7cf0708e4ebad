/*
 * Handles the human's bid controls, which all read and write one shared value: the bid entry in
 * the table facts. setBidAmount and emptyBidBox are the program's writes, and BidBox_Change is the
 * typed write. The step handlers read the current amount and move it within MinBid..MaxBid.
 * BidButton_Click and AW_pass_Click each switch between placing a choice and withdrawing it, and
 * they change which controls are open, so that after placing only Confirm or Cancel follows.
 */
#include "rules/BidEntry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/NumberForms.h"
#include "model/Texts.h"
#include "rules/TableWrites.h"

namespace canvora {

int bidBoxAmount(const Game& g) { return static_cast<int>(amountIn(g.table.bidEntry)); }

void setBidAmount(Game& g, int amount)
{
  // The box holds digits only: an amount below 0 goes in without its sign and reads back so.
  // Play writes one where Doris opens a once-around auction with less money than the payout.
  g.table.bidEntry = {.amount = std::abs(static_cast<long>(amount)), .typed = std::nullopt};
}

void emptyBidBox(TableFacts& t) { t.bidEntry = {.amount = std::nullopt, .typed = std::nullopt}; }

void BidBox_Change(Game& g, const std::string& typed)
{
  std::string digits = typed;
  // Every character that is not an ASCII digit is dropped, so typing "1,2a" keeps "12". The
  // filtered text is also what the box shows back.
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  g.table.bidEntry = {.amount = readNumber(digits), .typed = std::move(digits)};
}

void BidBox_KeyUp(Game& g, int KeyCode)
{
  const int v = bidBoxAmount(g);
  // A move happens only while the amount is strictly inside the bound, so Up at MaxBid or Down at
  // MinBid leaves the box unchanged.
  if (KeyCode == UpArrowKey && v < g.MaxBid) setBidAmount(g, v + 1);
  if (KeyCode == DownArrowKey && v > g.MinBid) setBidAmount(g, v - 1);
}

void bidUP_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  if (g.MaxBid > v) setBidAmount(g, v + 1);
}

void bidDOWN_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  if (v > g.MinBid) setBidAmount(g, v - 1);
}

void BidUPUP_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  // Ten up, but capped at MaxBid: with 25 in the box and MaxBid 30, the box shows 30. An amount
  // already above MaxBid is pulled down to it.
  setBidAmount(g, g.MaxBid >= v + 10 ? v + 10 : g.MaxBid);
}

void BidDOWNDOWN_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  // Ten down, floored at MinBid: 5 in the box with MinBid 0 gives 0.
  setBidAmount(g, v - 10 >= g.MinBid ? v - 10 : g.MinBid);
}

void BidButton_Click(Game& g)
{
  TableFacts& t = g.table;
  // A bid already stands, so the button acts as Cancel. It reopens the box and step buttons unless
  // the price is fixed, hides Confirm, and lets Pass be chosen again.
  if (bidStands(g)) {
    t.standing = BidStanding::None;
    if (!fixedPriceOnOffer(g)) {
      t.bidBoxOpen = true;
      openStepButtons(t, true);
    }
    t.confirmOpen = false;
    t.passOpen = true;
    return;
  }
  const int v = bidBoxAmount(g);
  // The limits are checked in this order. The first one that fails shows its message and pulls the
  // box to that limit, and the bid is not placed, so the human must press again. Example: MaxBid
  // 40, money 30 and 35 typed: the money check fails and the box shows 30.
  if (v > g.MaxBid) {
    tell(g, fill(texts::message::CannotBidAbove, {{"amount", std::to_string(g.MaxBid)}}));
    setBidAmount(g, g.MaxBid);
  } else if (v > g.Money[HumanSeat]) {
    tell(g, fill(texts::message::CannotBidAbove, {{"amount", std::to_string(g.Money[HumanSeat])}}));
    setBidAmount(g, g.Money[HumanSeat]);
  } else if (v < g.MinBid) {
    tell(g, fill(texts::message::CannotBidBelow, {{"amount", std::to_string(g.MinBid)}}));
    setBidAmount(g, g.MinBid);
  } else {
    t.standing = BidStanding::Bid;
    t.confirmOpen = true;
    giveFocus(g, "BW_confirm");
    t.bidBoxOpen = false;
    openStepButtons(t, false);
    t.passOpen = false;
  }
}

void AW_pass_Click(Game& g)
{
  TableFacts& t = g.table;
  // Cancelling a pass puts back the amount the box held before it, saved in amountKeptOnPass.
  if (passStands(g)) {
    t.standing = BidStanding::None;
    if (!fixedPriceOnOffer(g)) {
      openStepButtons(t, true);
      t.bidBoxOpen = true;
    }
    t.confirmOpen = false;
    setBidAmount(g, g.amountKeptOnPass);
    t.bidOpen = true;
    return;
  }
  t.standing = BidStanding::Pass;
  t.confirmOpen = true;
  giveFocus(g, "BW_confirm");
  openStepButtons(t, false);
  const int v = bidBoxAmount(g);
  // The box may hold more than a 16-bit amount; wrapped, Cancel would give back a
  // different number and settlement could read a negative minimum.
  if (v != 0) g.amountKeptOnPass = static_cast<Int>(std::min<int>(v, std::numeric_limits<Int>::max()));
  // A standing pass shows 0 in the box. A box that already held 0 leaves the saved amount as it
  // was.
  setBidAmount(g, 0);
  t.bidBoxOpen = false;
  t.bidOpen = false;
}

}  // namespace canvora
