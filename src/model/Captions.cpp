#include "model/Captions.h"

#include "model/Catalogue.h"

namespace canvora {

bool fixedPriceOnOffer(const GameRecord& r)
{
  const std::optional<AuctionKind> kind = auctionKindNumbered(r.table.kindOnOffer);
  return kind && homeOf(*kind).bidForm == BidForm::SetPrice;
}

bool fixedPriceToDoris(const GameRecord& r)
{
  return r.turnState() == TurnState::AwaitingBid && fixedPriceOnOffer(r) && r.CurSeller != HumanSeat;
}

}  // namespace canvora
