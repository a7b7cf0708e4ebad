/*
 * The Confirm button moves play on according to the turn state. A valued round starts a new round,
 * a settled or fixed-price-bought lot passes the turn to the next seller, a human's price is
 * taken, a waiting auction is settled, and at game over the history is toggled. Any other state
 * ignores the click.
 */
#include "rules/Confirm.h"

#include "rules/History.h"
#include "rules/Lifecycle.h"
#include "rules/Settlement.h"
#include "rules/TableWrites.h"
#include "rules/Turn.h"

namespace canvora {
namespace {

void startNextTurn(Game& g)
{
  TableFacts& t = g.table;
  t.confirm = {.says = ConfirmSays::ConfirmBid};
  t.confirmOpen = false;
  t.lotFaceShown = {false, false};
  markSeller(g, g.CurSeller, false);
  // The next seat becomes the seller, and HoldAnAuction takes over from there. The confirm reset,
  // hidden faces and unmarked seller come first, so the next auction starts from a clear panel.
  ++g.CurSeller;
  HoldAnAuction(g);
}

}  // namespace

void BW_confirm_Click(Game& g)
{
  TableFacts& t = g.table;
  switch (g.turnState()) {
    case TurnState::RoundValued:
      t.confirm = {.says = ConfirmSays::ConfirmBid};
      t.confirmOpen = false;
      newround(g);
      break;
    case TurnState::FixedPriceBought:
    case TurnState::Settled: startNextTurn(g); break;
    case TurnState::HumanSetsPrice: takeHumansFixedPrice(g); break;
    case TurnState::AwaitingBid: settleAuction(g); break;
    case TurnState::GameOver: toggleHistory(g); break;
    default: break;
  }
}

}  // namespace canvora
