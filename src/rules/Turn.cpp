/*
 * Opens a seat's turn as seller. It clears the last lot and wraps the seat round. For the human it
 * waits for a pick. For a computer seat it takes the offer, which then ends the round, calls for a
 * second card, or goes to auction. The shown hand count falls by the cards that left the hand.
 */
#include "rules/Turn.h"

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/NumberForms.h"
#include "model/RuleNumbers.h"
#include "rules/BidEntry.h"
#include "rules/Bidding.h"
#include "rules/DoubleAuction.h"
#include "rules/Lifecycle.h"
#include "rules/LotOnOffer.h"
#include "rules/RoundEnd.h"
#include "rules/SeatChoices.h"
#include "rules/TableWrites.h"

namespace canvora {

void lowerShownHandCount(Game& g, int seat, int by)
{
  // Only seats 1 to 3 have a shown count; any other seat is ignored.
  if (seat < 1 || seat > 3) return;
  // The count keeps what its two-character label could show.
  Int& shown = g.table.handCountShown[seat];
  shown = static_cast<Int>(readNumber(lastChars(shown - by, 2)));
}

void HoldAnAuction(Game& g)
{
  TableFacts& t = g.table;
  g.amountKeptOnPass = 0;
  emptyBidBox(t);
  g.SecondCard = 0;
  g.AucCard = 0;
  if (g.CurSeller == 5) g.CurSeller = 1;
  markSeller(g, g.CurSeller, true);

  if (g.CurSeller == HumanSeat) {
    // A human without cards would wait for a double-click that cannot come.
    if (cardsInHand(g, HumanSeat) == 0) {
      SkipATurn(g);
      return;
    }
    g.setTurnState(TurnState::HumanPicks);
    announce(g, {.kind = PhraseKind::PickPainting});
    t.panel.artist = {.form = PanelForm::ArtistHeading};
    t.panel.kind = {.form = PanelForm::KindHeading};
    t.panel.seller = sellerLine(HumanSeat);
    t.panel.high = {.form = PanelForm::HighHeading};
    return;
  }

  const Offer offer = askOffer(g, g.CurSeller);
  if (offer.card == 0) {
    SkipATurn(g);
    return;
  }
  g.AucCard = static_cast<Int>(offer.card);
  g.SecondCard = static_cast<Int>(*offer.second);

  const int a = artist(static_cast<int>(g.AucCard));
  const int sold = soldCount(g)[a];
  // An artist already at the limit has its pair cut to one card, so the single-card test ends the
  // round. With S standing for SoldBeforeRoundEnds, a pair ends the round when S - 1 are sold, and
  // a single when S are. Neither case lowers the shown hand count.
  if (sold >= SoldBeforeRoundEnds && g.SecondCard != 0) g.SecondCard = 0;
  if ((g.SecondCard != 0 && sold == SoldBeforeRoundEnds - 1) || (g.SecondCard == 0 && sold >= SoldBeforeRoundEnds)) {
    g.CardLoc[g.AucCard] = Loc::EndedRound;
    if (g.SecondCard != 0) g.CardLoc[g.SecondCard] = Loc::EndedRound;
    EndOfRound(g, {g.SecondCard != 0 ? RoundEndCause::PairOffered : RoundEndCause::FifthOffered, g.CurSeller, a});
    return;
  }
  const int seller = g.CurSeller;
  if (isDoubleCard(g.AucCard) && g.SecondCard == 0) {
    NeedASecondCard(g);
    // Only the first card has left the hand; the count is lowered for the seat captured before the
    // call.
    lowerShownHandCount(g, seller, 1);
    return;
  }
  lowerShownHandCount(g, seller, g.SecondCard != 0 ? 2 : 1);
  DoTheBid(g);
}

}  // namespace canvora
