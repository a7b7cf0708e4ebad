/*
 * Answers the rules' questions about the lot on offer from the record's turn state, seller and
 * money.
 */
#include "model/Captions.h"

#include "model/Catalogue.h"

namespace canvora {

bool fixedPriceOnOffer(const GameRecord& r)
{
  const std::optional<AuctionKind> kind = auctionKindNumbered(kindOnOffer(r.table));
  return kind && homeOf(*kind).bidForm == BidForm::SetPrice;
}

DorisAsked dorisAsked(const GameRecord& r)
{
  if (r.turnState() != TurnState::AwaitingBid) return {};
  // A fixed price from a computer seller asks Doris only to take or leave it, and she may take it
  // only if her money reaches MaxBid.
  if (fixedPriceToDoris(r)) return {r.Money[HumanSeat] >= r.MaxBid, true};
  return {true, false};
}

bool fixedPriceToDoris(const GameRecord& r)
{
  return r.turnState() == TurnState::AwaitingBid && fixedPriceOnOffer(r) && r.CurSeller != HumanSeat;
}

}  // namespace canvora
