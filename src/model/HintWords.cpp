/*
 * Turns a hint's facts into its line. The move picks its template from texts::hint, and one shared
 * set of arguments fills whichever placeholders that template names.
 */
#include "model/HintWords.h"

#include "model/Catalogue.h"
#include "model/HintTexts.h"

namespace canvora {
namespace {

// Card number 0 means no card and gives empty words instead of a lookup of card 0, as in a hint
// with no second card.
std::string cardOf(int n) { return n ? cardWords(auctionKindOf(n), artist(n)) : std::string(); }

}  // namespace

std::string hintWords(const HintFacts& f)
{
  namespace t = texts::hint;
  // Built the same for every move. margin is never passed, so no hint line can show it.
  const std::initializer_list<TextArg> args = {
      {"card", cardOf(f.card)},           {"second", cardOf(f.second)},       {"amount", std::to_string(f.amount)},
      {"price", std::to_string(f.price)}, {"worth", std::to_string(f.worth)}, {"least", std::to_string(f.least)}};
  switch (f.move) {
    case HintMove::Offer: return fill(t::Offer, args);
    case HintMove::OfferPair: return fill(t::OfferPair, args);
    case HintMove::OfferAlone: return fill(t::OfferAlone, args);
    case HintMove::OfferEndsRound: return fill(t::OfferEndsRound, args);
    case HintMove::AddSecond: return fill(t::AddSecond, args);
    case HintMove::NoSecond: return fill(t::NoSecond, args);
    case HintMove::Complete: return fill(t::Complete, args);
    case HintMove::Decline: return fill(t::Decline, args);
    case HintMove::PriceSells: return fill(t::PriceSells, args);
    case HintMove::PriceKept: return fill(t::PriceKept, args);
    case HintMove::Bid: return fill(t::Bid, args);
    case HintMove::Pass: return fill(t::Pass, args);
    case HintMove::Take: return fill(t::Take, args);
    case HintMove::Leave: return fill(t::Leave, args);
  }
  // Reached only by a move value outside the enumerators, and gives an empty line.
  return {};
}

std::string nothingToDecideWords() { return translated(texts::hint::NothingToDecide); }

}  // namespace canvora
