#include "model/Captions.h"

#include "model/Catalogue.h"

namespace canvora {

bool fixedPriceOnOffer(const GameRecord& r) { return r.table.kindOnOffer == Kind::FixedPrice; }

}  // namespace canvora
