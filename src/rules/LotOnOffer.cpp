#include "rules/LotOnOffer.h"

#include "model/Catalogue.h"
#include "model/NumberForms.h"
#include "rules/TableWrites.h"

namespace canvora {

AuctionKind lotKind(const GameRecord& r)
{
  return isDoubleCard(r.AucCard) && r.SecondCard != 0 ? auctionKindOf(r.SecondCard) : auctionKindOf(r.AucCard);
}

bool lotIsDouble(const GameRecord& r) { return isDoubleCard(r.AucCard); }

void setLotCode(GameRecord& r, Int code)
{
  if (r.AucCard >= 1 && r.AucCard <= CardCount) r.CardLoc[r.AucCard] = code;
  if (r.SecondCard >= 1 && r.SecondCard <= CardCount) r.CardLoc[r.SecondCard] = code;
}

std::string highLine(int seat, int amount)
{
  return "High: " + std::string(SeatName[seat]) + " (" + std::to_string(amount) + ")";
}

std::string priceLine(int price) { return "Price: " + plainDigits(price); }

void announceSale(Game& g, int buyer, int price)
{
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

std::string lotTag(const GameRecord& r)
{
  const std::string name(ArtistName[artist(static_cast<int>(r.AucCard))]);
  return lotIsDouble(r) ? "Double " + name : name;
}

}  // namespace canvora
