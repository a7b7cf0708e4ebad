#include "model/Captions.h"

#include "model/Catalogue.h"

namespace canvora {

bool bidStands(const Board& b) { return b.BidButton.caption == Caption::Cancel; }

bool passStands(const Board& b) { return b.AW_pass.caption == Caption::Cancel; }

bool fixedPriceOnOffer(const Board& b) { return b.AW_AucType.caption == Caption::OfKind[Kind::FixedPrice]; }

bool historyHidden(const Board& b) { return b.BW_confirm.caption == Caption::ShowHistory; }

bool statusEndsWithCompletion(const Board& b) { return b.status.caption.ends_with(Caption::CompletesIt); }

}  // namespace canvora
