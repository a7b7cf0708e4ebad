#include "model/Captions.h"

#include "model/Catalogue.h"

namespace canvora {

bool fixedPriceOnOffer(const GameRecord& r) { return r.table.kindOnOffer == kindNumber(AuctionKind::FixedPrice); }

bool fixedPriceToDoris(const GameRecord& r)
{
  return r.turnState() == TurnState::AwaitingBid && fixedPriceOnOffer(r) && r.CurSeller != HumanSeat;
}

}  // namespace canvora
