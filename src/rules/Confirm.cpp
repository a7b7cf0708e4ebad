#include "rules/Confirm.h"

#include "rules/History.h"
#include "rules/Lifecycle.h"
#include "rules/Settlement.h"
#include "rules/Turn.h"

namespace canvora {
namespace {

void startNextTurn(Game& g)
{
  Board& b = g.board;
  b.BW_confirm.caption = "Confirm Bid";
  b.BW_confirm.enabled = false;
  b.BidPic.visible = false;
  b.BidPicDub.visible = false;
  b.nameLbl[g.CurSeller].color = Colour::White;
  ++g.CurSeller;
  HoldAnAuction(g);
}

}  // namespace

void BW_confirm_Click(Game& g)
{
  Control& confirm = g.board.BW_confirm;
  switch (g.GameState) {
    case State::RoundValued:
      confirm.caption = "Confirm Bid";
      confirm.enabled = false;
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
