/*
 * Starts games and rounds. NewGame resets cards, values, money, history and logs, draws a seller
 * and hands over to newround. newround moves to the next seller, takes the last round's bought and
 * ended cards out of play, deals and holds the first auction. deal draws through deckCardForDraw,
 * and SkipATurn passes over a seller or ends the round when every hand is empty.
 */
#include "rules/Lifecycle.h"

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "rules/BidEntry.h"
#include "rules/History.h"
#include "rules/Payments.h"
#include "rules/RoundEnd.h"
#include "rules/SeatDisplays.h"
#include "rules/TableWrites.h"
#include "rules/Turn.h"

namespace canvora {

void NewGame(Game& g)
{
  TableFacts& t = g.table;
  g.CardLoc.fill(Loc::Deck);
  for (auto& values : t.valueShown) values.fill(0);
  for (int s = 1; s <= 3; ++s) t.moneyBesideName[s] = false;
  t.lotFaceShown = {false, false};
  emptyBidBox(t);
  // A new game may start while a double waits for its second card.
  t.noSecondCardShown = t.cancelDoubleShown = false;
  for (int a = 1; a <= ArtistCount; ++a)
    for (int r = 1; r <= RoundCount; ++r) g.ArtValue[a][r] = 0;
  startMoney(g);
  startHistory(g);
  g.auctionLog.clear();
  g.amountKeptOnPass = 0;
  for (auto& seatLogs : g.RoundLog)
    for (auto& log : seatLogs) log.clear();
  g.HighBidder = 0;
  t.historyShown = false;
  t.confirm = {.says = ConfirmSays::ConfirmBid};
  t.standing = BidStanding::None;
  t.confirmOpen = t.bidOpen = t.passOpen = false;
  g.Round = 1;
  // newround advances the seller before the first auction, so round 1 opens with the seat after
  // the one drawn here.
  g.CurSeller = static_cast<Int>(randomDraw(*g.random, 4));
  newround(g);
}

void newround(Game& g)
{
  g.table.sellerMarked = {};
  // Wraps 4 to 1: seller 2 becomes 3, seller 4 becomes 1.
  g.CurSeller = static_cast<Int>(g.CurSeller % 4 + 1);
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] >= Loc::FirstBought && g.CardLoc[n] <= Loc::EndedRound) g.CardLoc[n] = Loc::OutOfPlay;
  deal(g, g.Round);
  // The deal shows before the round's first offer, not after it.
  updateSeatDisplays(g);
  HoldAnAuction(g);
  updateSeatDisplays(g);
}

int deckCardForDraw(const GameRecord& r, int m)
{
  int dealtBefore = 0;
  for (int n = 1; n <= m && n <= CardCount; ++n)
    if (r.CardLoc[n] != Loc::Deck) ++dealtBefore;
  // The m-th deck card lies at or after m + s, so the search ends on a deck card.
  int n = m + dealtBefore;
  while (n <= CardCount && r.CardLoc[n] != Loc::Deck) ++n;
  // 0 when no deck card lies at or after the start, which stops deal.
  return n <= CardCount ? n : 0;
}

void deal(Game& g, int WhichRound)
{
  int deckSize = 0;
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == Loc::Deck) ++deckSize;
  const int perSeat = cardsDealtInRound(WhichRound);
  for (int seat = 1; seat <= SeatCount; ++seat) {
    // When the deck runs out, the seats after it get fewer cards or none.
    for (int i = 0; i < perSeat && deckSize > 0; ++i) {
      const int n = deckCardForDraw(g, randomDraw(*g.random, deckSize));
      if (n == 0) return;
      g.CardLoc[n] = static_cast<Int>(seat);
      --deckSize;
    }
  }
}

void SkipATurn(Game& g)
{
  if (cardsInAllHands(g) > 0) {
    markSeller(g, g.CurSeller, false);
    ++g.CurSeller;
    HoldAnAuction(g);
  } else {
    // Counts the rounds that ended because no hand held a card.
    ++g.tally.roundsEndedEmpty;
    EndOfRound(g, {RoundEndCause::HandsEmpty});
  }
}

}  // namespace canvora
