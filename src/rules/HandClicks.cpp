/*
 * Handles a double-click on the human's hand while the turn state allows it. While the human
 * picks, the card in that slot becomes AucCard and leads to one of three outcomes: the round ends,
 * play waits for a double's second card, or bidding starts. While a second card is awaited or the
 * double may be completed, the click goes to chooseHumansSecondCard instead.
 */
#include "rules/HandClicks.h"

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"
#include "model/Texts.h"
#include "rules/Bidding.h"
#include "rules/DoubleAuction.h"
#include "rules/RoundEnd.h"
#include "rules/TableWrites.h"

namespace canvora {
namespace {

void offerHumansPainting(Game& g, int k)
{
  TableFacts& t = g.table;
  SetUpHand(g, HumanSeat, 0);
  // AucCard is set before anything else, so the artist test and every later step read the picked
  // card.
  g.AucCard = static_cast<Int>(g.handScores[HandRow::Card][k]);
  const int a = artist(static_cast<int>(g.AucCard));
  // Offering a painting of an artist who already has SoldBeforeRoundEnds sold ends the round. The
  // human is asked first, and a No clears AucCard so that no lot is left on offer.
  if (soldCount(g)[a] >= SoldBeforeRoundEnds) {
    if (!askYesNo(g, translated(texts::message::EndTheRound))) {
      g.AucCard = 0;
      return;
    }
    g.CardLoc[g.AucCard] = Loc::EndedRound;
    EndOfRound(g, {RoundEndCause::FifthOffered, HumanSeat, a});
    return;
  }
  // For a double, the slot is kept in cancelDoubleSlot so that cancelling can return the card.
  if (isDoubleCard(static_cast<int>(g.AucCard))) {
    announce(g, {.kind = PhraseKind::SelectSecond, .artist = static_cast<Int>(a)});
    t.noSecondCardShown = true;
    t.cancelDoubleShown = true;
    t.cancelDoubleSlot = static_cast<Int>(k);
    g.setTurnState(TurnState::HumanPicksSecond);
    return;
  }
  g.CardLoc[g.AucCard] = Loc::HumanOnBlock;
  DoTheBid(g);
}

}  // namespace

void myHand_DblClick(Game& g, int k)
{
  // Slots outside 1..HandSlots are ignored.
  if (k < 1 || k > HandSlots) return;
  if (g.turnState() == TurnState::HumanPicks)
    offerHumansPainting(g, k);
  else if (g.turnState() == TurnState::HumanPicksSecond || g.turnState() == TurnState::HumanMayComplete)
    chooseHumansSecondCard(g, k);
}

}  // namespace canvora
