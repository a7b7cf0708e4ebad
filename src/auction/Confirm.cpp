/*
 * Once a round is valued, resets the confirm button and starts the next round. At game over it
 * toggles the history; otherwise it does nothing.
 */
#include "auction/Confirm.h"

#include "game/History.h"
#include "game/Lifecycle.h"

namespace canvora {

void BW_confirm_Click(Game& g)
{
  Control& confirm = g.board.BW_confirm;
  switch (g.GameState) {
    case State::RoundValued:
      confirm.caption = "Confirm Bid";
      confirm.enabled = false;
      newround(g);
      break;
    case State::GameOver:
      toggleHistory(g);
      break;
    default:
      break;
  }
}

}  // namespace canvora
