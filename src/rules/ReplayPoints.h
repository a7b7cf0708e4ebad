#pragma once
// Keeping the replay point of model/ReplayPoint.h as play goes: the game is copied before
// each event's handler, and every answer the handler takes is noted, so that a seat asked
// inside it can play the handler again on a copy.

#include "model/Game.h"
#include "rules/Events.h"

namespace canvora {

// For the span of a handler routed from `event`: the game as it waits now is kept, and the
// answers given are noted. Does nothing where no replay point is kept.
class HandlerReplayed {
public:
  HandlerReplayed(Game& g, const PlayerEvent& event);
  ~HandlerReplayed();
  HandlerReplayed(const HandlerReplayed&) = delete;
  HandlerReplayed& operator=(const HandlerReplayed&) = delete;

private:
  ReplayPoint* point_;
};

void noteAnswer(Game& g, const SeatAnswer& answer);
void noteYesNo(Game& g, bool yes);

// The event routed again, as a hand at the window would cause it.
InputResult replayEvent(Game& g, const PlayerEvent& event);

}  // namespace canvora
