#pragma once
// Plays the human's seat with the computer players' own judgement, through the same
// handlers a player's hand reaches: double-clicks, the bid box, the buttons and the
// answers to Yes/No boxes. Its thinking leaves the game's scratch tables as it found them.

#include "model/Game.h"
#include "model/SeatPlayer.h"

namespace canvora {

class Autopilot final : public SeatPlayer {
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

// One decision and the handler calls that carry it out. False when the game is over, no
// game runs, or the decision could not move the game on.
bool autopilotStep(Game& g);
// Steps until the game is over; false if it stopped before that.
bool autoplay(Game& g, int maxSteps = 100000);

}  // namespace canvora
