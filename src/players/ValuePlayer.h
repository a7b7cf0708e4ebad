#pragma once
// A hand-written value bidder. From the paintings sold in the round and the artists'
// running totals it foresees what one painting of an artist will pay at the round's end;
// it bids up to a fixed share of that, and offers the card that does most for the
// paintings it has bought and for the price its sale should bring.

#include <array>

#include "players/SeatPlayer.h"

namespace canvora {

// The share of the foreseen payout the value bidder pays at most.
constexpr double ValueShare = 0.75;

// What one painting of `artistNumber` is foreseen to pay at the end of the round when
// `added` more paintings of it are sold: the payout its place would bring now, blended with
// an even chance while the round is young. `sold` counts the paintings sold per artist.
double foreseenPayout(const GameRecord& r, const std::array<int, 6>& sold, int artistNumber, int added);

class ValuePlayer final : public SeatPlayer {
protected:
  bool answersYes() override;
  bool offerACard(Game& g) override;
  bool addASecondCard(Game& g) override;
  bool answerALoneDouble(Game& g) override;
  bool setAFixedPrice(Game& g) override;
  bool bidOrPass(Game& g) override;
};

}  // namespace canvora
