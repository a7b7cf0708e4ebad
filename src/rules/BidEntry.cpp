#include "rules/BidEntry.h"

#include <algorithm>
#include <limits>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/NumberForms.h"
#include "model/Texts.h"
#include "rules/TableWrites.h"

namespace canvora {

int bidBoxAmount(const Game& g) { return readNumber(g.table.bidBox); }

void setBidBox(Game& g, const std::string& text)
{
  g.table.bidBox = text;
  BidBox_Change(g);
}

void BidBox_Change(Game& g)
{
  std::string& text = g.table.bidBox;
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
}

void BidBox_KeyUp(Game& g, int KeyCode)
{
  const int v = bidBoxAmount(g);
  if (KeyCode == UpArrowKey && v < g.MaxBid) setBidBox(g, plainDigits(v + 1));
  if (KeyCode == DownArrowKey && v > g.MinBid) setBidBox(g, plainDigits(v - 1));
}

void bidUP_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  if (g.MaxBid > v) setBidBox(g, plainDigits(v + 1));
}

void bidDOWN_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  if (v > g.MinBid) setBidBox(g, plainDigits(v - 1));
}

void BidUPUP_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  setBidBox(g, plainDigits(g.MaxBid >= v + 10 ? v + 10 : g.MaxBid));
}

void BidDOWNDOWN_Click(Game& g)
{
  const int v = bidBoxAmount(g);
  setBidBox(g, plainDigits(v - 10 >= g.MinBid ? v - 10 : g.MinBid));
}

void BidButton_Click(Game& g)
{
  TableFacts& t = g.table;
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
  if (v > g.MaxBid) {
    tell(g, fill(texts::message::CannotBidAbove, {{"amount", std::to_string(g.MaxBid)}}));
    setBidBox(g, plainDigits(g.MaxBid));
  } else if (v > g.Money[HumanSeat]) {
    tell(g, fill(texts::message::CannotBidAbove, {{"amount", std::to_string(g.Money[HumanSeat])}}));
    setBidBox(g, plainDigits(g.Money[HumanSeat]));
  } else if (v < g.MinBid) {
    tell(g, fill(texts::message::CannotBidBelow, {{"amount", std::to_string(g.MinBid)}}));
    setBidBox(g, plainDigits(g.MinBid));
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
  if (passStands(g)) {
    t.standing = BidStanding::None;
    if (!fixedPriceOnOffer(g)) {
      openStepButtons(t, true);
      t.bidBoxOpen = true;
    }
    t.confirmOpen = false;
    setBidBox(g, plainDigits(g.amountKeptOnPass));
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
  setBidBox(g, "0");
  t.bidBoxOpen = false;
  t.bidOpen = false;
}

}  // namespace canvora
