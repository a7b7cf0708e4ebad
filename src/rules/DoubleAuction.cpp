#include "rules/DoubleAuction.h"

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"
#include "model/Texts.h"
#include "rules/AuctionLogWriter.h"
#include "rules/Bidding.h"
#include "rules/History.h"
#include "rules/LotOnOffer.h"
#include "rules/RoundEnd.h"
#include "rules/SeatChoices.h"
#include "rules/SeatDisplays.h"
#include "rules/TableWrites.h"
#include "rules/Turn.h"

namespace canvora {
namespace {

int doubleArtist(const GameRecord& r) { return artist(static_cast<int>(r.AucCard)); }

// The seat holds a single of the double's artist, with which it could complete the double.
bool holdsSingleForDouble(const GameRecord& r, int seat)
{
  const int a = doubleArtist(r);
  // Scans every card for one at the seat's location that is a single of the artist; doubles of the
  // artist do not count.
  for (int n = 1; n <= CardCount; ++n)
    if (r.CardLoc[n] == seat && artist(n) == a && !isDoubleCard(n)) return true;
  return false;
}

// The single a computer seat adds to the double, 0 when it declines; a seat without a single
// of the artist is not asked.
int completionCard(Game& g, int seat)
{
  // Seats with no fitting single are passed over without asking, so askCompletion is only
  // consulted when an answer is possible.
  if (!holdsSingleForDouble(g, seat)) return 0;
  return askCompletion(g, seat);
}

void noteSecond(Game& g, LogEvent event, int seat)
{
  noteInLog(g, {.event = event, .seat = seat, .artist = doubleArtist(g)});
}

void completeByComputer(Game& g, int seat, int card)
{
  const int a = doubleArtist(g);
  noteSecond(g, LogEvent::AddsSecond, seat);
  announce(g, {.kind = PhraseKind::Completion,
               .seat = static_cast<Int>(seat),
               .other = g.CurSeller,
               .artist = static_cast<Int>(a)});
  markSeller(g, g.CurSeller, false);
  g.CurSeller = static_cast<Int>(seat);
  markSeller(g, seat, true);
  g.SecondCard = static_cast<Int>(card);
  lowerShownHandCount(g, seat, 1);
  // With 3 of the artist already sold and PaintingsEndingRound 5, the double and its partner make
  // 5: both cards leave play and the round ends instead of being auctioned.
  if (soldCount(g)[a] + 2 == PaintingsEndingRound) {
    g.CardLoc[g.AucCard] = g.CardLoc[g.SecondCard] = Loc::EndedRound;
    announceMore(g, {.kind = PhraseKind::EndsTheRound});
    EndOfRound(g, {RoundEndCause::DoubleCompleted, seat, a});
    return;
  }
  DoTheBid(g);
}

// Asks the computer seats first..last in turn; true when one of them completed the double.
bool askComputerSeats(Game& g, int first, int last)
{
  for (int seat = first; seat <= last; ++seat) {
    const int card = completionCard(g, seat);
    if (card != 0) {
      completeByComputer(g, seat, card);
      return true;
    }
    // Each seat that declines is logged before the next one is asked.
    noteSecond(g, LogEvent::NoSecond, seat);
  }
  return false;
}

void askHuman(Game& g)
{
  TableFacts& t = g.table;
  const auto a = static_cast<Int>(doubleArtist(g));
  // Play now waits for the human: a double-click on a single of the artist, or the No Second Card
  // button.
  g.setTurnState(TurnState::HumanMayComplete);
  t.panel.artist = {.form = PanelForm::Artist, .artist = a};
  announce(g, {.kind = PhraseKind::SelectSecond, .artist = a});
  t.panel.seller = sellerLine(g.CurSeller);
  t.panel.high = {.form = PanelForm::HighLoneDouble};
  t.panel.kind = {.form = PanelForm::LoneDouble};
  t.noSecondCardShown = true;
  // Doris is still asked, as the rules ask every seat in turn, but the panel says she cannot
  // complete it and one key or click declines.
  if (!holdsSingleForDouble(g, HumanSeat)) {
    t.panel.high = {.form = PanelForm::NoSingle, .artist = a};
    giveFocus(g, "NoSecondCard");
  }
}

void keepForFree(Game& g)
{
  TableFacts& t = g.table;
  const int seller = g.CurSeller;
  noteSecond(g, LogEvent::KeepsFree, seller);
  announce(g, {.kind = PhraseKind::KeptForFree, .seat = static_cast<Int>(seller)});
  if (seller == HumanSeat) {
    t.panel.artist = {.form = PanelForm::Artist, .artist = static_cast<Int>(doubleArtist(g))};
    t.panel.seller = sellerLine(HumanSeat);
    t.panel.high = {.form = PanelForm::Free};
    t.panel.kind = {.form = PanelForm::LoneDouble};
  }
  // The double goes to the seller as bought, at no price, and play waits in Settled for Confirm to
  // pass the turn.
  addToRoundLog(g, seller, {.line = LedgerLine::KeptLoneDouble, .artist = static_cast<Int>(doubleArtist(g))});
  g.CardLoc[g.AucCard] = Loc::boughtBy(seller);
  t.confirmOpen = true;
  updateSeatDisplays(g);
  g.setTurnState(TurnState::Settled);
}

void hideDoubleButtons(TableFacts& t) { t.noSecondCardShown = t.cancelDoubleShown = false; }

}  // namespace

void NeedASecondCard(Game& g)
{
  const int seller = g.CurSeller;
  const int first = seller % 4 + 1;
  noteSecond(g, LogEvent::LoneDouble, seller);
  if (first == HumanSeat) {
    askHuman(g);
    return;
  }
  // When the human is the seller, every computer seat has now been asked, so she keeps the double.
  // Otherwise it is her turn to decide.
  if (askComputerSeats(g, first, 3)) return;
  if (seller == HumanSeat)
    keepForFree(g);
  else
    askHuman(g);
}

void NoSecondCard_Click(Game& g)
{
  if (g.turnState() == TurnState::HumanPicksSecond) {
    // Giving up choosing her own second card needs a yes. A no leaves play waiting as before.
    if (!askYesNo(g, translated(texts::message::GiveUpTurn))) return;
    // The buttons go as the choice is made, before the seats after it are asked.
    hideDoubleButtons(g.table);
    g.CardLoc[g.AucCard] = Loc::EndedRound;
    NeedASecondCard(g);
  } else if (g.turnState() == TurnState::HumanMayComplete) {
    hideDoubleButtons(g.table);
    noteSecond(g, LogEvent::NoSecond, HumanSeat);
    // Seats 1..seller-1 come after the human in the order. With seller 1 there are none, and the
    // seller keeps the double free.
    if (g.CurSeller == 1 || !askComputerSeats(g, 1, g.CurSeller - 1)) keepForFree(g);
  }
  hideDoubleButtons(g.table);
  updateSeatDisplays(g);
}

void CanSecond_Click(Game& g)
{
  // Clearing the lot card lets HoldAnAuction start the human's turn afresh, with a card chosen
  // anew.
  g.AucCard = 0;
  hideDoubleButtons(g.table);
  HoldAnAuction(g);
}

void chooseHumansSecondCard(Game& g, int k)
{
  TableFacts& t = g.table;
  SetUpHand(g, HumanSeat, 0);
  // SetUpHand is called first, so handScores matches the hand that is shown before slot k is read.
  const int card = static_cast<int>(g.handScores[HandRow::Card][k]);
  const int a = doubleArtist(g);
  // Only a single of the double's artist other than the double itself is accepted; any other click
  // is ignored.
  if (card == g.AucCard || artist(card) != a || isDoubleCard(card)) return;
  g.SecondCard = static_cast<Int>(card);
  // HumanMayComplete means completing another seller's double. Any other state means pairing her
  // own, which changes the log line and the round-end cause.
  const bool completes = g.turnState() == TurnState::HumanMayComplete;
  if (soldCount(g)[a] + 2 == PaintingsEndingRound) {
    if (!askYesNo(g, translated(texts::message::EndTheRound))) {
      // A no puts back the empty second card, so the choice can be made again.
      g.SecondCard = 0;
      return;
    }
    if (completes) noteSecond(g, LogEvent::AddsSecond, HumanSeat);
    g.CardLoc[g.AucCard] = g.CardLoc[g.SecondCard] = Loc::EndedRound;
    hideDoubleButtons(t);
    if (g.CurSeller != HumanSeat) markSeller(g, g.CurSeller, false);
    g.CurSeller = HumanSeat;
    markSeller(g, HumanSeat, true);
    EndOfRound(g, {completes ? RoundEndCause::DoubleCompleted : RoundEndCause::PairOffered, HumanSeat, a});
    return;
  }
  for (int j = 1; j <= HandSlots; ++j) {
    const int shown = static_cast<int>(g.handScores[HandRow::Card][j]);
    // The hand slots that show the double or its partner are hidden, since both cards are now on
    // the block.
    if (j <= HandSlots && (shown == g.AucCard || shown == g.SecondCard) && shown != 0) t.handSlotShown[j] = false;
  }
  if (completes) {
    noteSecond(g, LogEvent::AddsSecond, HumanSeat);
    markSeller(g, g.CurSeller, false);
    g.CurSeller = HumanSeat;
    markSeller(g, HumanSeat, true);
  }
  // Both cards are placed on the block before DoTheBid describes the lot from the record.
  g.CardLoc[g.AucCard] = g.CardLoc[g.SecondCard] = Loc::HumanOnBlock;
  DoTheBid(g);
}

}  // namespace canvora
