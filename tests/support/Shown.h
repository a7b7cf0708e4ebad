#pragma once
// The board as the window would show it now: drawn from the record, as the event routing
// does after every event. Tests that call a procedure directly read the table through it.

#include "model/Game.h"
#include "rules/DrawBoard.h"

namespace canvora::fixture {

inline const Board& shown(Game& g)
{
  drawBoard(g);
  return g.board;
}

}  // namespace canvora::fixture
