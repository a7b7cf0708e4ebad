#include "rules/AuctionKindRules.h"

#include "model/RuleNumbers.h"

namespace canvora {

int Lot::openingAmount() const
{
  return isDouble ? 2 * topValue - DoubleFirstPlacePayout : topValue - FirstPlacePayout;
}

AuctionKindRules rulesOf(AuctionKind kind)
{
  switch (kind) {
    case AuctionKind::Hidden: return {openHidden, settleHidden, true};
    case AuctionKind::FixedPrice: return {openFixedPrice, settleFixedPrice, true};
    case AuctionKind::OnceAround: return {openOnceAround, settleOnceAround, true};
    case AuctionKind::Open: return {openOpen, settleOpen, false};
    // A lone double is never put up alone; a lot a driver made of one goes as an open
    // auction, as it always has.
    case AuctionKind::Double: return rulesOf(AuctionKind::Open);
  }
  return rulesOf(AuctionKind::Open);  // no kind of ours
}

}  // namespace canvora
