#pragma once
// A hand-written value bidder. From the paintings sold in the round and the artists'
// running totals it foresees what one painting of an artist will pay at the round's end;
// it bids up to a fixed share of that, and offers the card that does most for the
// paintings it has bought and for the price its sale should bring.

#include <array>

#include "model/Game.h"
#include "model/SeatPlayer.h"

namespace canvora {

// The share of the foreseen payout the value bidder pays at most.
constexpr double ValueShare = 0.75;

// What one painting of `artistNumber` is foreseen to pay at the end of the round when
// `added` more paintings of it are sold: the payout its place would bring now, blended with
// an even chance while the round is young. `sold` counts the paintings sold per artist.
double foreseenPayout(const GameRecord& r, const std::array<int, 6>& sold, int artistNumber, int added);

class ValuePlayer final : public SeatPlayer {
public:
  Offer offerCard(Game& g, int seat) override;
  SecondCard secondCard(Game& g, int seat) override;
  int completeLoneDouble(Game& g, int seat) override;
  int bidLimit(Game& g, int seat) override;
  int nextSellersLimit(Game& g, int seat, int limit) override;
  int fixedPrice(Game& g, int seat) override;
  BidAnswer bidOrPass(Game& g, int seat) override;
  bool answersYes(Game& g, int seat, const std::string& question) override;
};

}  // namespace canvora
