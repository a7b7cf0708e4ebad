/*
 * Walks the game state in a fixed order and returns the first fault as a sentence. It checks card
 * codes, then hand sizes and money per seat, the money balance, the seller, the lot, the turn
 * state and last the human's way on. An empty string means every check passed, so callers test
 * only for emptiness.
 */
#include "model/Consistency.h"

#include <algorithm>
#include <functional>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"

namespace canvora {
namespace {

// Each waiting state maps to the controls that can move it on; any state not listed needs Confirm
// open.
bool humanHasAWayOn(const Game& g)
{
  const TableFacts& t = g.table;
  switch (g.turnState()) {
    case TurnState::NoGame: return true;  // only the menu leads on, by design
    // This starts at slot 1 because slot 0 is unused; one shown hand card is enough.
    case TurnState::HumanPicks: return std::any_of(t.handSlotShown.begin() + 1, t.handSlotShown.end(), std::identity());
    case TurnState::HumanPicksSecond: return t.noSecondCardShown || t.cancelDoubleShown;
    case TurnState::HumanMayComplete: return t.noSecondCardShown;
    case TurnState::AwaitingBid: return t.bidOpen || t.passOpen || t.confirmOpen;
    default: return t.confirmOpen;
  }
}

// The states in which a lot is on offer: chosen, priced, bid on, or waiting for completion.
bool lotOnOffer(TurnState state)
{
  return state == TurnState::HumanPicksSecond || state == TurnState::HumanSetsPrice ||
         state == TurnState::AwaitingBid || state == TurnState::HumanMayComplete;
}

bool isCard(int n) { return n >= 1 && n <= CardCount; }

std::string lotFault(const Game& g)
{
  if (!isCard(g.AucCard)) return "a lot is on offer but AucCard is " + std::to_string(g.AucCard);
  // A SecondCard of 0 means a single lot, which needs no further check.
  if (g.SecondCard == 0) return {};
  if (!isCard(g.SecondCard)) return "SecondCard is " + std::to_string(g.SecondCard);
  // A second card is valid only behind a double and only by the same artist. Cards 1 and 13 fail
  // either way, since card 1 is Ambrell's and card 13 is Tuvo's.
  if (!isDoubleCard(g.AucCard) || artist(g.SecondCard) != artist(g.AucCard))
    return "cards " + std::to_string(g.AucCard) + " and " + std::to_string(g.SecondCard) + " are no double lot";
  return {};
}

}  // namespace

std::string consistencyFault(const Game& g)
{
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] < Loc::Deck || g.CardLoc[n] > Loc::HumanOnBlock)
      return "card " + std::to_string(n) + " has location code " + std::to_string(g.CardLoc[n]);
  for (int s = 1; s <= SeatCount; ++s) {
    if (cardsInHand(g, s) > HandSlots) return "seat " + std::to_string(s) + " holds more than 17 cards";
    if (g.Money[s] < 0) return "seat " + std::to_string(s) + " has negative money";
  }
  // The money is balanced only during a game; with no game, the seats' total is not compared.
  if (g.turnState() != TurnState::NoGame) {
    long total = 0;
    for (int s = 1; s <= SeatCount; ++s) total += g.Money[s];
    if (total != StartMoneyOfAllSeats + g.bankNet)
      return "the seats hold " + std::to_string(total) + " but the bank's payments leave " +
             std::to_string(StartMoneyOfAllSeats + g.bankNet);
  }
  if (g.CurSeller < 0 || g.CurSeller > SeatCount) return "CurSeller is " + std::to_string(g.CurSeller);
  if (lotOnOffer(g.turnState()))
    if (std::string fault = lotFault(g); !fault.empty()) return fault;
  if (std::ranges::find(AllTurnStates, g.turnState()) == AllTurnStates.end())
    return "unknown turn state " + std::to_string(g.GameState);
  if (!humanHasAWayOn(g))
    return "turn state " + std::to_string(g.GameState) + " offers no control that moves the game on";
  if (g.turnState() == TurnState::GameOver && !g.table.history.roundsWritten)
    return "the history of the finished game lacks its rounds";
  return {};
}

}  // namespace canvora
