#pragma once
// A hint for Doris's decision as facts: what to do and the figures behind it. The words are
// made from them at the edge (model/HintWords), so the hint speaks the player's language.

namespace canvora {

enum class HintMove {
  Offer,           // offer `card`, which should bring about `price`
  OfferPair,       // offer the double `card` with `second`, the pair bringing about `price`
  OfferAlone,      // offer the double `card` alone, for another seat to complete
  OfferEndsRound,  // offer `card`, which ends the round
  AddSecond,       // add `second` to her double, the pair bringing about `price`
  NoSecond,        // add nothing to her double: it goes round alone
  Complete,        // complete another seat's lone double with `second`
  Decline,         // add nothing to another seat's lone double
  PriceSells,      // set her price at `amount`: another seat is likely to buy
  PriceKept,       // set her price at `amount`: she is likely to keep the painting
  Bid,             // bid `amount`: the lot is worth up to `worth` to her, the others likely pay `price`
  Pass,            // pass: the lot is worth less than `least` to her, the others likely pay `price`
  Take,            // buy at the price `amount`
  Leave,           // do not buy at the price `amount`
};

struct HintFacts {
  HintMove move = HintMove::Pass;
  int card = 0, second = 0;
  int amount = 0;  // her bid or price, or the price asked
  int price = 0;   // what the lot is likely to sell for
  int worth = 0;   // the most she may pay and still do better than passing
  int least = 0;   // the lowest bid allowed
  int margin = 0;  // her money less the best other seat's at the end, on average, after the move

  bool operator==(const HintFacts&) const = default;
};

}  // namespace canvora
