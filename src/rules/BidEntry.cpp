#include "rules/BidEntry.h"

#include <algorithm>
#include <limits>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/NumberForms.h"
#include "rules/LotText.h"

namespace canvora {

int bidBoxAmount(const Game& g) { return readNumber(g.board.BidBox.caption); }

void setBidBox(Game& g, const std::string& text)
{
  g.board.BidBox.caption = text;
  BidBox_Change(g);
}

void BidBox_Change(Game& g)
{
  std::string& text = g.board.BidBox.caption;
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
}

void BidBox_KeyUp(Game& g, int KeyCode)
{
  const int v = bidBoxAmount(g);
  if (KeyCode == 38 && v < g.MaxBid) setBidBox(g, plainDigits(v + 1));
  if (KeyCode == 40 && v > g.MinBid) setBidBox(g, plainDigits(v - 1));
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
  Board& b = g.board;
  if (bidStands(b)) {
    b.BidButton.caption = Caption::Bid;
    if (!fixedPriceOnOffer(b)) {
      b.BidBox.enabled = true;
      setStepButtons(b, true);
    }
    b.BW_confirm.enabled = false;
    b.AW_pass.enabled = true;
    return;
  }
  const int v = bidBoxAmount(g);
  if (v > g.MaxBid) {
    g.dialogs->message("Cannot bid above" + displayForm(g.MaxBid));
    setBidBox(g, plainDigits(g.MaxBid));
  } else if (v > g.Money[HumanSeat]) {
    g.dialogs->message("Cannot bid above" + displayForm(g.Money[HumanSeat]));
    setBidBox(g, plainDigits(g.Money[HumanSeat]));
  } else if (v < g.MinBid) {
    g.dialogs->message("Cannot bid below" + displayForm(g.MinBid));
    setBidBox(g, plainDigits(g.MinBid));
  } else {
    b.BidButton.caption = Caption::Cancel;
    b.BW_confirm.enabled = true;
    moveFocus(b, "BW_confirm");
    b.BidBox.enabled = false;
    setStepButtons(b, false);
    b.AW_pass.enabled = false;
  }
}

void AW_pass_Click(Game& g)
{
  Board& b = g.board;
  if (passStands(b)) {
    b.AW_pass.caption = Caption::Pass;
    if (!fixedPriceOnOffer(b)) {
      setStepButtons(b, true);
      b.BidBox.enabled = true;
    }
    b.BW_confirm.enabled = false;
    setBidBox(g, plainDigits(g.HumanBid));
    b.BidButton.enabled = true;
    return;
  }
  b.AW_pass.caption = Caption::Cancel;
  b.BW_confirm.enabled = true;
  moveFocus(b, "BW_confirm");
  setStepButtons(b, false);
  const int v = bidBoxAmount(g);
  // The box may hold more than a 16-bit amount; wrapped, Cancel would give back a
  // different number and settlement could read a negative minimum.
  if (v != 0) g.HumanBid = static_cast<Int>(std::min<int>(v, std::numeric_limits<Int>::max()));
  setBidBox(g, "0");
  b.BidBox.enabled = false;
  b.BidButton.enabled = false;
}

}  // namespace canvora
