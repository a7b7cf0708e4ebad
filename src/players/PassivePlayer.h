#pragma once
// The weakest sensible opponent: it never buys and gives its paintings away cheaply. It
// offers the card it values least, adds no second card, passes every auction and sets
// every fixed price at the lowest amount the controls allow.

#include "model/Game.h"
#include "model/SeatPlayer.h"

namespace canvora {

class PassivePlayer final : public SeatPlayer {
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
