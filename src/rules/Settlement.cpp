#include "rules/Settlement.h"

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/Texts.h"
#include "rules/AuctionKindRules.h"
#include "rules/AuctionLogWriter.h"
#include "rules/BidEntry.h"
#include "rules/History.h"
#include "rules/LotOnOffer.h"
#include "rules/Payments.h"
#include "rules/SeatDisplays.h"
#include "rules/TableWrites.h"

namespace canvora {
namespace {

void noteBid(Game& g, int seat, int amount) { noteInLog(g, {.event = LogEvent::Bids, .seat = seat, .amount = amount}); }
void notePass(Game& g, int seat) { noteInLog(g, {.event = LogEvent::Passes, .seat = seat}); }
void noteDecline(Game& g, int seat) { noteInLog(g, {.event = LogEvent::Declines, .seat = seat}); }

// A once-around turn: the seat bid when it took the lead, and passed when it did not.
void noteTurn(Game& g, int seat, bool tookLead)
{
  if (tookLead && g.Bids[seat] > 0)
    noteBid(g, seat, g.Bids[seat]);
  else
    notePass(g, seat);
}

// The sealed bids in the order settlement reads them, from the seller on.
void noteSealedBids(Game& g)
{
  for (int j = 0; j < SeatCount; ++j) {
    const int seat = (g.CurSeller - 1 + j) % SeatCount + 1;
    noteInLog(g, {.event = LogEvent::SealedBid, .seat = seat, .amount = g.Bids[seat]});
  }
}

void closeBidControls(TableFacts& t)
{
  openBidControls(t, false);
  t.standing = BidStanding::None;
}

// Seller, the next seat and so on clockwise: the first strictly highest bid wins.
Sale highestSealedBid(Game& g, int enteredBid)
{
  g.Bids[HumanSeat] = static_cast<Int>(enteredBid);
  Sale sale;
  for (int j = 0; j < SeatCount; ++j) {
    const int seat = (g.CurSeller - 1 + j) % SeatCount + 1;
    if (g.Bids[seat] > sale.price) sale = {seat, g.Bids[seat]};
  }
  if (sale.buyer == 0) sale = {g.CurSeller, 0};
  return sale;
}

// Doris's Bid takes the price, whatever it is: a price of 0 is a price; what her box holds does not matter.
Sale fixedPriceOfComputerTaken(Game& g, int /*entered*/)
{
  if (bidStands(g)) return {HumanSeat, g.MinBid};
  noteDecline(g, HumanSeat);
  if (g.CurSeller == 1) return {1, g.MinBid};
  for (int i = 1; i <= g.CurSeller; ++i) {
    if (g.Bids[i] >= g.MinBid) return {i, g.MinBid};
    if (i != g.CurSeller) noteDecline(g, i);
  }
  return {g.CurSeller, g.MinBid};
}

Sale onceAroundWinner(Game& g, int enteredBid)
{
  if (g.MinBid == 0 && g.amountKeptOnPass != 0) g.MinBid = g.amountKeptOnPass;
  g.Bids[HumanSeat] = static_cast<Int>(enteredBid);
  int leader = g.Bids[HumanSeat] >= g.MinBid ? HumanSeat : 0;

  if (g.CurSeller == HumanSeat) {
    noteTurn(g, HumanSeat, leader == HumanSeat);
    if (g.Bids[HumanSeat] < g.MinBid) {
      leader = 0;
      for (int i = 1; i <= 3 && leader == 0; ++i)
        if (g.Bids[i] == g.MinBid - 1) leader = i;
    }
    // Nobody's bid above 0: the selling human keeps the painting for nothing.
    if (g.Bids[leader] == 0) return {HumanSeat, 0};
    return {leader, leader == HumanSeat ? enteredBid : g.MinBid - 1};
  }

  if (g.CurSeller != 3) {
    for (int i = g.CurSeller + 1; i <= 3; ++i)
      if (g.Bids[i] > g.Bids[leader]) leader = i;
    if (g.Bids[HumanSeat] > g.Bids[leader]) leader = HumanSeat;
  }
  noteTurn(g, HumanSeat, leader == HumanSeat);
  if (leader != 0 && g.Bids[leader] > 0) g.table.panel.high = highLine(leader, g.Bids[leader]);
  for (int i = 1; i <= g.CurSeller; ++i) {
    const bool bidsLastButOne = i == g.CurSeller - 1;
    const bool isSeller = i == g.CurSeller;
    if ((bidsLastButOne || isSeller) && g.Bids[i] > g.Bids[leader]) g.Bids[i] = static_cast<Int>(g.Bids[leader] + 1);
    const bool takesLead = g.Bids[i] > g.Bids[leader];
    if (takesLead) leader = i;
    noteTurn(g, i, takesLead);
    if (takesLead) g.table.panel.high = highLine(leader, g.Bids[leader]);
  }
  const int price = g.Bids[leader];
  return price == 0 ? Sale{g.CurSeller, 0} : Sale{leader, price};
}

// The leader answers each human bid until the human passes or reaches its limit.
bool leaderOutbidsHuman(Game& g, int enteredBid)
{
  TableFacts& t = g.table;
  const int leader = g.HighBidder;
  const int limit = g.Bids[leader];
  if (enteredBid >= limit || enteredBid == 0) return false;
  // The leader answers one above, or with its whole limit where one above would leave it one short.
  const int answer = enteredBid + 1 == limit - 1 ? limit : enteredBid + 1;
  noteBid(g, HumanSeat, enteredBid);
  noteBid(g, leader, answer);
  g.MinBid = static_cast<Int>(answer + 1);
  setBidAmount(g, g.MinBid);
  t.panel.high = highLine(leader, answer);
  announce(g, {.kind = PhraseKind::Outbid, .seat = static_cast<Int>(leader)});
  t.bidBoxOpen = true;
  openStepButtons(t, true);
  t.confirmOpen = false;
  if (t.standing == BidStanding::Bid) t.standing = BidStanding::None;
  giveFocus(g, "BidButton");
  t.passOpen = true;
  return true;
}

Sale openWinner(Game& g, int enteredBid)
{
  const int limit = g.Bids[g.HighBidder];
  if (enteredBid >= limit) return enteredBid == 0 ? Sale{g.CurSeller, 0} : Sale{HumanSeat, enteredBid};
  return {g.HighBidder, g.MinBid - 1};
}

// The best computer bid, shown after a hidden auction the human won.
void noteBestComputerBid(Game& g)
{
  int best = 1;
  for (int i = 2; i <= 3; ++i)
    if (g.Bids[i] > g.Bids[best]) best = i;
  if (g.Bids[best] > 0)
    announceMore(g, {.kind = PhraseKind::BestComputerBid, .seat = static_cast<Int>(best), .amount = g.Bids[best]});
}

void completeSale(Game& g, const Sale& sale)
{
  TableFacts& t = g.table;
  // Paying notes the sale: what the table shows of it is written after, at the sale.
  paySale(g, sale.buyer, g.CurSeller, sale.price);
  closeBidControls(t);
  t.confirm = {.says = ConfirmSays::Ok};
  g.setTurnState(TurnState::Settled);
  setBidAmount(g, sale.price);
  t.panel.high = highLine(sale.buyer, sale.price);
  announce(g, {.kind = PhraseKind::Purchases,
               .seat = static_cast<Int>(sale.buyer),
               .artist = static_cast<Int>(artist(static_cast<int>(g.AucCard))),
               .amount = static_cast<Int>(sale.price),
               .pair = lotIsDouble(g)});
  UpdateHistory(g, sale.buyer, g.CurSeller, sale.price, artist(static_cast<int>(g.AucCard)), lotIsDouble(g));
  if (sale.showsBestComputerBid) noteBestComputerBid(g);
  setLotCode(g, Loc::boughtBy(sale.buyer));
  updateSeatDisplays(g);
  for (int s = 1; s <= SeatCount; ++s) g.Bids[s] = 0;
}

}  // namespace

std::optional<Sale> settleHidden(Game& g, int enteredBid)
{
  Sale sale = highestSealedBid(g, enteredBid);
  noteSealedBids(g);
  sale.showsBestComputerBid = sale.buyer == HumanSeat;
  return sale;
}

std::optional<Sale> settleFixedPrice(Game& g, int enteredBid) { return fixedPriceOfComputerTaken(g, enteredBid); }

std::optional<Sale> settleOnceAround(Game& g, int enteredBid) { return onceAroundWinner(g, enteredBid); }

std::optional<Sale> settleOpen(Game& g, int enteredBid)
{
  if (leaderOutbidsHuman(g, enteredBid)) return std::nullopt;
  const Sale sale = openWinner(g, enteredBid);
  if (enteredBid == 0)
    notePass(g, HumanSeat);
  else
    noteBid(g, HumanSeat, enteredBid);
  if (sale.price > 0) noteInLog(g, {.event = LogEvent::HighBid, .seat = sale.buyer, .amount = sale.price});
  return sale;
}

void takeHumansFixedPrice(Game& g)
{
  TableFacts& t = g.table;
  g.MinBid = 0;
  const int price = bidBoxAmount(g);
  if (price > g.Money[HumanSeat]) {
    tell(g, translated(texts::message::CannotAfford));
    return;
  }
  noteInLog(g, {.event = LogEvent::SetsPrice, .seat = HumanSeat, .amount = price});
  int buyer = 0;
  for (int i = 1; i <= 3 && buyer == 0; ++i) {
    if (g.Bids[i] >= price)
      buyer = i;
    else
      noteDecline(g, i);
  }

  // Paying notes the sale: what the table shows of it is written after, at the sale.
  if (buyer != 0) {
    paySale(g, buyer, HumanSeat, price);
    announceSale(g, buyer, price);
    t.panel.high = highLine(buyer, price);
    UpdateHistory(g, buyer, HumanSeat, price, artist(static_cast<int>(g.AucCard)), lotIsDouble(g));
    setLotCode(g, Loc::boughtBy(buyer));
  } else {
    paySale(g, HumanSeat, HumanSeat, price);
    announce(g, {.kind = PhraseKind::ForcedToBuyOwn, .pair = lotIsDouble(g)});
    UpdateHistory(g, HumanSeat, HumanSeat, price, artist(static_cast<int>(g.AucCard)), lotIsDouble(g));
    setLotCode(g, Loc::boughtBy(HumanSeat));
  }
  updateSeatDisplays(g);
  g.setTurnState(TurnState::FixedPriceBought);
  t.confirm = {.says = ConfirmSays::Ok};
  closeBidControls(t);
}

void settleAuction(Game& g)
{
  const int enteredBid = bidBoxAmount(g);
  const std::optional<Sale> sale = rulesOf(lotKind(g)).settle(g, enteredBid);
  if (sale) completeSale(g, *sale);
}

}  // namespace canvora
