#pragma once
// The weakest sensible opponent: it never buys and gives its paintings away cheaply. It
// offers the card it values least, adds no second card, passes every auction and sets
// every fixed price at the lowest amount the controls allow.

#include "players/SeatPlayer.h"

namespace canvora {

class PassivePlayer final : public SeatPlayer {
public:
  bool step(Game& g) override;
};

}  // namespace canvora
