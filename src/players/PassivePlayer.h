#pragma once
// The weakest sensible opponent: it never buys and gives its paintings away cheaply. It
// offers the card it values least, adds no second card, passes every auction and sets
// every fixed price at the lowest amount the controls allow.

#include "players/SeatPlayer.h"

namespace canvora {

class PassivePlayer final : public SeatPlayer {
protected:
  bool answersYes() override;
  bool offerACard(Game& g) override;
  bool addASecondCard(Game& g) override;
  bool answerALoneDouble(Game& g) override;
  bool setAFixedPrice(Game& g) override;
  bool bidOrPass(Game& g) override;
};

}  // namespace canvora
