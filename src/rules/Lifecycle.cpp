#include "rules/Lifecycle.h"

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "rules/History.h"
#include "rules/Payments.h"
#include "rules/RoundEnd.h"
#include "rules/SetupBoard.h"
#include "rules/Turn.h"

namespace canvora {

void NewGame(Game& g)
{
  Board& b = g.board;
  g.CardLoc.fill(Loc::Deck);
  for (int i = 1; i <= 20; ++i) b.ValueLbl[i].caption.clear();
  for (int s = 1; s <= 3; ++s) b.nameLbl[s].caption = std::string(SeatName[s]);
  b.BidPic.visible = false;
  b.BidPicDub.visible = false;
  b.BidBox.caption.clear();
  // A new game may start while a double waits for its second card.
  b.NoSecondCard.visible = b.CanSecond.visible = false;
  for (int a = 1; a <= ArtistCount; ++a)
    for (int r = 1; r <= RoundCount; ++r) g.ArtValue[a][r] = 0;
  startMoney(g);
  startHistory(g);
  g.HumanBid = 0;
  for (auto& seatLogs : g.RoundLog)
    for (auto& log : seatLogs) log.clear();
  g.HighBidder = 0;
  b.History.visible = false;
  b.BW_confirm.caption = "Confirm Bid";
  b.BidButton.caption = Caption::Bid;
  b.AW_pass.caption = Caption::Pass;
  b.BW_confirm.enabled = b.BidButton.enabled = b.AW_pass.enabled = false;
  g.Round = 1;
  g.CurSeller = static_cast<Int>(randomDraw(*g.random, 4));
  newround(g);
}

void newround(Game& g)
{
  for (int s = 1; s <= SeatCount; ++s) g.board.nameLbl[s].color = Colour::White;
  g.CurSeller = static_cast<Int>(g.CurSeller % 4 + 1);
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] >= Loc::FirstBought && g.CardLoc[n] <= Loc::EndedRound) g.CardLoc[n] = Loc::OutOfPlay;
  deal(g, g.Round);
  HoldAnAuction(g);
  setupboard(g);
}

int deckCardForDraw(const GameRecord& r, int m)
{
  int dealtBefore = 0;
  for (int n = 1; n <= m && n <= CardCount; ++n)
    if (r.CardLoc[n] != Loc::Deck) ++dealtBefore;
  // The m-th deck card lies at or after m + s, so the search ends on a deck card.
  int n = m + dealtBefore;
  while (n <= CardCount && r.CardLoc[n] != Loc::Deck) ++n;
  return n <= CardCount ? n : 0;
}

void deal(Game& g, int WhichRound)
{
  int deckSize = 0;
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == Loc::Deck) ++deckSize;
  const int perSeat = cardsDealtInRound(WhichRound);
  for (int seat = 1; seat <= SeatCount; ++seat) {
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
    if (g.CurSeller >= 1 && g.CurSeller <= SeatCount) g.board.nameLbl[g.CurSeller].color = Colour::White;
    ++g.CurSeller;
    HoldAnAuction(g);
  } else {
    ++g.tally.roundsEndedEmpty;
    EndOfRound(g);
  }
}

}  // namespace canvora
