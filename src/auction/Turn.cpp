#include "auction/Turn.h"

#include "game/Counts.h"
#include "game/Lifecycle.h"

namespace canvora {

void HoldAnAuction(Game& g)
{
  Board& b = g.board;
  g.HumanBid = 0;
  b.BidBox.caption.clear();
  g.SecondCard = 0;
  g.AucCard = 0;
  if (g.CurSeller == 5) g.CurSeller = 1;
  b.nameLbl[g.CurSeller].color = Colour::Red;

  if (g.CurSeller == HumanSeat) {
    g.GameState = State::HumanPicks;
    b.status.caption = "Double-click painting to auction";
    b.AW_ArtName.caption = "Artist";
    b.AW_AucType.caption = "Auction Type";
    b.AW_Seller.caption = "Seller: Doris";
    b.AW_High.caption = "High:";
    return;
  }

  if (cardsInHand(g, g.CurSeller) == 0) {
    SkipATurn(g);
    return;
  }
  // A computer seller with cards chooses its painting here once the hand evaluator exists.
}

}  // namespace canvora
