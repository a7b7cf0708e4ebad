#include "rules/Bidding.h"

#include <vector>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/NumberForms.h"
#include "rules/History.h"
#include "rules/LotText.h"
#include "rules/Payments.h"
#include "rules/SeatChoices.h"
#include "rules/SetupBoard.h"

namespace canvora {
namespace {

struct Lot {
  int artistNumber;
  int kind;
  bool isDouble;
  int topValue;
  int ceiling;
  // The amount first shown in the box: the lot's worth beyond this round's first place.
  int openingAmount() const { return isDouble ? 2 * topValue - 60 : topValue - 30; }
};

Lot describeLot(const GameRecord& r)
{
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
  Board& b = g.board;
  if (!statusEndsWithCompletion(b)) b.status.caption.clear();
  b.AW_ArtName.caption = std::string(ArtistName[lot.artistNumber]);
  b.BidPic.picture = cardFacePicture(lot.artistNumber, typeofauction(static_cast<int>(g.AucCard)));
  b.BidPic.visible = true;
  if (lot.isDouble) {
    b.AW_ArtName.caption = "Double " + b.AW_ArtName.caption;
    b.BidPicDub.picture =
        cardFacePicture(artist(static_cast<int>(g.SecondCard)), typeofauction(static_cast<int>(g.SecondCard)));
    b.BidPicDub.visible = true;
  }
  b.AW_AucType.caption = std::string(Caption::OfKind[lot.kind]);
  b.AW_Seller.caption = "Seller: " + std::string(SeatName[g.CurSeller]);
  b.CanSecond.visible = false;
  b.NoSecondCard.visible = false;
}

void gatherComputerLimits(Game& g, const Lot& lot)
{
  for (int i = 1; i <= 3; ++i) g.Bids[i] = static_cast<Int>(askLimit(g, i));
  g.Bids[4] = 0;
  g.MaxBid = static_cast<Int>(lot.ceiling < g.Money[HumanSeat] ? lot.ceiling : g.Money[HumanSeat]);
}

// The hidden auction and the once-around auction with the human bidding early end here.
void endWithBidBoxFocus(Game& g)
{
  moveFocus(g.board, "BidBox");
  setupboard(g);
}

void openHidden(Game& g, const Lot& lot)
{
  Board& b = g.board;
  setBidControls(b, true);
  g.MinBid = 0;
  b.AW_High.caption = "High: (?)";
  b.status.caption += "Enter Bid";
  g.GameState = State::AwaitingBid;
  setBidBox(g, plainDigits(lot.openingAmount()));
  if (g.CurSeller == HumanSeat) {
    moveFocus(b, "AW_pass");
    setupboard(g);
  } else {
    endWithBidBoxFocus(g);
  }
}

void openFixedPriceForHumanSeller(Game& g, const Lot& lot)
{
  Board& b = g.board;
  b.AW_High.caption = "High: ?";
  b.status.caption = "Enter Price";
  b.BidBox.enabled = true;
  setStepButtons(b, true);
  moveFocus(b, "BidBox");
  b.BW_confirm.caption = "Confirm Price";
  b.BW_confirm.enabled = true;
  g.GameState = State::HumanSetsPrice;
  setBidBox(g, plainDigits(lot.openingAmount()));
  g.MinBid = 0;
  setupboard(g);
}

void sellAtFixedPriceBeforeHuman(Game& g, int buyer, int price)
{
  Board& b = g.board;
  const std::string name(SeatName[buyer]);
  if (!statusEndsWithCompletion(b))
    b.status.caption = b.AW_ArtName.caption + " bought by " + name + " for" + displayForm(price);
  else
    b.status.caption += "Sold to " + name + " for" + displayForm(price);
  setBidBox(g, displayForm(price));
  b.AW_High.caption = highLine(buyer, price);
  UpdateHistory(g, buyer, g.CurSeller, price, b.AW_ArtName.caption);
  paySale(g, buyer, g.CurSeller, price);
  setLotCode(g, static_cast<Int>(buyer + 4));
  g.GameState = State::FixedPriceBought;
  setupboard(g);
  b.BW_confirm.caption = "OK";
  b.BW_confirm.enabled = true;
  moveFocus(b, "BW_confirm");
}

void openFixedPriceForComputerSeller(Game& g)
{
  Board& b = g.board;
  const int price = askFixedPrice(g, g.CurSeller);
  g.MinBid = g.MaxBid = static_cast<Int>(price);
  for (int i = g.CurSeller + 1; i <= 3; ++i) {
    if (g.Bids[i] >= price) {
      sellAtFixedPriceBeforeHuman(g, i, price);
      return;
    }
  }
  b.AW_pass.enabled = true;
  const bool canAfford = g.Money[HumanSeat] >= price;
  b.BidButton.enabled = canAfford;
  moveFocus(b, canAfford ? "BidButton" : "AW_pass");
  g.GameState = State::AwaitingBid;
  b.AW_High.caption = "High: ?";
  b.status.caption += "Purchase?";
  setBidBox(g, plainDigits(price));
  setupboard(g);
}

void openOnceAround(Game& g, const Lot& lot)
{
  Board& b = g.board;
  const int firstBidder = g.CurSeller % 4 + 1;
  if (firstBidder == HumanSeat) {
    g.MinBid = 0;
    setBidControls(b, true);
    g.GameState = State::AwaitingBid;
    b.status.caption = "Enter Bid";
    b.AW_High.caption = "High: ?";
    setBidBox(g, plainDigits(g.MaxBid - (lot.isDouble ? 60 : 30)));
    endWithBidBoxFocus(g);
    return;
  }
  const bool humanSells = g.CurSeller == HumanSeat;
  int leader = 0;
  for (int i = firstBidder; i <= 3; ++i) {
    if (humanSells && i == 3) {
      if (g.Bids[3] > g.Bids[leader]) {
        g.Bids[3] = static_cast<Int>(g.Bids[leader] + 1);
        leader = 3;
      }
    } else if (g.Bids[i] > g.Bids[leader]) {
      leader = i;
    }
  }
  b.AW_High.caption = leader == 0 ? "High: None (0)" : highLine(leader, g.Bids[leader]);
  g.MinBid = static_cast<Int>(g.Bids[leader] + 1);
  b.BidBox.enabled = true;
  setStepButtons(b, true);
  if (humanSells) {
    if (leader == 0) g.MinBid = 0;
    g.MaxBid = g.MinBid < g.Money[HumanSeat] ? g.MinBid : g.Money[HumanSeat];
  }
  b.BidButton.enabled = b.AW_pass.enabled = true;
  g.GameState = State::AwaitingBid;
  b.status.caption += "Enter Bid";
  setBidBox(g, plainDigits(g.MinBid));
  if (firstBidder == 2 || humanSells) {
    moveFocus(b, humanSells ? "AW_pass" : "BidButton");
    setupboard(g);
  } else {
    endWithBidBoxFocus(g);
  }
}

void openOpen(Game& g)
{
  Board& b = g.board;
  int top = 0;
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
    if (g.Bids[leader] == high + 1) high = g.Bids[leader];
  } else {
    leader = tied[randomDraw(*g.random, static_cast<int>(tied.size())) - 1];
    high = top;
  }
  if (high == 0) leader = g.CurSeller;
  g.MinBid = static_cast<Int>(high + 1);
  b.status.caption += "Enter Bid";
  setBidControls(b, true);
  g.HighBidder = static_cast<Int>(leader);
  if (leader != HumanSeat) b.AW_High.caption = highLine(leader, high);
  setBidBox(g, plainDigits(g.MinBid));
  g.GameState = State::AwaitingBid;
  moveFocus(b, g.CurSeller == HumanSeat ? "AW_pass" : "BidButton");
  setupboard(g);
}

}  // namespace

int topValueOf(const GameRecord& r, int artistNumber)
{
  int top = 30;
  for (int round = 1; round <= RoundCount; ++round) top += r.ArtValue[artistNumber][round];
  return top;
}

void DoTheBid(Game& g)
{
  const Lot lot = describeLot(g);
  ++g.tally.auctionsByKind[lot.kind];
  showLot(g, lot);
  gatherComputerLimits(g, lot);
  // The seat after the seller weighs its limit again with every limit known.
  if (g.CurSeller != 3) {
    const int next = g.CurSeller % 4 + 1;
    g.Bids[next] = static_cast<Int>(askNextSellersLimit(g, next, g.Bids[next]));
  }
  openBidding(g);
}

void openBidding(Game& g)
{
  const Lot lot = describeLot(g);
  switch (lot.kind) {
    case Kind::Hidden: openHidden(g, lot); break;
    case Kind::FixedPrice:
      if (g.CurSeller == HumanSeat)
        openFixedPriceForHumanSeller(g, lot);
      else
        openFixedPriceForComputerSeller(g);
      break;
    case Kind::OnceAround: openOnceAround(g, lot); break;
    default: openOpen(g); break;
  }
}

}  // namespace canvora
