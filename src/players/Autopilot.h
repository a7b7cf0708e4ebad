#pragma once
// Plays the human's seat with the computer players' own judgement, through the same
// handlers a player's hand reaches: double-clicks, the bid box, the buttons and the
// answers to Yes/No boxes. Its thinking leaves the game's scratch tables as it found them.

#include "model/Game.h"
#include "players/SeatPlayer.h"

namespace canvora {

class Autopilot final : public SeatPlayer {
protected:
  bool answersYes() override;
  bool offerACard(Game& g) override;
  bool addASecondCard(Game& g) override;
  bool answerALoneDouble(Game& g) override;
  bool setAFixedPrice(Game& g) override;
  bool bidOrPass(Game& g) override;
};

// One decision and the handler calls that carry it out. False when the game is over, no
// game runs, or the decision could not move the game on.
bool autopilotStep(Game& g);
// Steps until the game is over; false if it stopped before that.
bool autoplay(Game& g, int maxSteps = 100000);

}  // namespace canvora
