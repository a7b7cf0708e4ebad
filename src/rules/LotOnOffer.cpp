/*
 * Answers questions about the lot on offer, which is AucCard plus SecondCard for a double. Also
 * builds the panel lines and the status phrase for its sale.
 */
#include "rules/LotOnOffer.h"

#include "model/Catalogue.h"
#include "rules/TableWrites.h"

namespace canvora {

AuctionKind lotKind(const GameRecord& r)
{
  // Until a second card is chosen (SecondCard 0), a double takes its own card's auction kind.
  return isDoubleCard(r.AucCard) && r.SecondCard != 0 ? auctionKindOf(r.SecondCard) : auctionKindOf(r.AucCard);
}

bool lotIsDouble(const GameRecord& r) { return isDoubleCard(r.AucCard); }

void setLotCode(GameRecord& r, Int code)
{
  // The range checks skip an empty card number such as SecondCard 0, so a single card or an
  // unpaired double sets only AucCard's code.
  if (r.AucCard >= 1 && r.AucCard <= CardCount) r.CardLoc[r.AucCard] = code;
  if (r.SecondCard >= 1 && r.SecondCard <= CardCount) r.CardLoc[r.SecondCard] = code;
}

PanelLine highLine(int seat, int amount)
{
  return {.form = PanelForm::High, .seat = static_cast<Int>(seat), .amount = static_cast<Int>(amount)};
}

PanelLine priceLine(int price) { return {.form = PanelForm::Price, .amount = static_cast<Int>(price)}; }

PanelLine sellerLine(int seat) { return {.form = PanelForm::Seller, .seat = static_cast<Int>(seat)}; }

void announceSale(Game& g, int buyer, int price)
{
  // After a completed double, the sale is added to the status line rather than replacing it.
  if (statusEndsWithCompletion(g)) {
    announceMore(g, {.kind = PhraseKind::SoldTo, .seat = static_cast<Int>(buyer), .amount = static_cast<Int>(price)});
    return;
  }
  announce(g, {.kind = PhraseKind::BoughtBy,
               .seat = static_cast<Int>(buyer),
               .artist = static_cast<Int>(artist(static_cast<int>(g.AucCard))),
               .amount = static_cast<Int>(price),
               .pair = lotIsDouble(g)});
}

PanelLine lotTag(const GameRecord& r)
{
  return {.form = PanelForm::Artist,
          .artist = static_cast<Int>(artist(static_cast<int>(r.AucCard))),
          .pair = lotIsDouble(r)};
}

}  // namespace canvora
