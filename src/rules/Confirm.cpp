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
  t.confirmCaption = "Confirm Bid";
  t.confirmOpen = false;
  t.lotFaceShown = {false, false};
  markSeller(g, g.CurSeller, false);
  ++g.CurSeller;
  HoldAnAuction(g);
}

}  // namespace

void BW_confirm_Click(Game& g)
{
  TableFacts& t = g.table;
  switch (g.GameState) {
    case State::RoundValued:
      t.confirmCaption = "Confirm Bid";
      t.confirmOpen = false;
      newround(g);
      break;
    case State::FixedPriceBought:
    case State::Settled: startNextTurn(g); break;
    case State::HumanSetsPrice: takeHumansFixedPrice(g); break;
    case State::AwaitingBid: settleAuction(g); break;
    case State::GameOver: toggleHistory(g); break;
    default: break;
  }
}

}  // namespace canvora
