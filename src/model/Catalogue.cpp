/*
 * Checks the card table at compile time and words a card by its kind and artist.
 */
#include "model/Catalogue.h"

#include <algorithm>

#include "model/GameRecord.h"

namespace canvora {

static_assert(catalogue::DeckSize == CardCount);
// Slot 0 is skipped. A card that no block of KindString reaches keeps kind 0, which has no number,
// so the build fails.
static_assert(std::ranges::all_of(catalogue::Cards.kindOf.begin() + 1, catalogue::Cards.kindOf.end(),
                                  [](AuctionKind kind) { return auctionKindNumbered(kindNumber(kind)).has_value(); }),
              "every card has an artist and a kind");

std::string cardWords(AuctionKind kind, int artistNumber)
{
  return fill(texts::kind::KindAndArtist,
              {{"kind", translated(homeOf(kind).handWord)}, {"artist", std::string(ArtistName[artistNumber])}});
}

}  // namespace canvora
