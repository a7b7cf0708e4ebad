/*
 * HandlerReplayed guards one player event's handler. On entry it copies the game's play, auction
 * log and random generator state into the replay point and starts recording. noteAnswer and
 * noteYesNo record the seats' answers and yes/no replies only while recording is on, and the
 * destructor turns recording off. replayEvent sends a recorded event back through the same input
 * routes.
 */
#include "rules/ReplayPoints.h"

#include "model/GameCopy.h"

namespace canvora {

HandlerReplayed::HandlerReplayed(Game& g, const PlayerEvent& event) : point_(g.replay.get())
{
  // A handler routed from within another is part of it: the outer event replays both.
  if (!point_ || point_->replayable) {
    // Clearing point_ keeps this guard's destructor from ending the outer handler's recording.
    point_ = nullptr;
    return;
  }
  const auto state = g.random->state();
  // A scripted generator cannot be set back: nothing is replayed then.
  if (!state) {
    point_ = nullptr;
    return;
  }
  // The waiting Game is created once and then reused by each later event.
  if (!point_->waiting) point_->waiting = std::make_unique<Game>();
  Game& waiting = *point_->waiting;
  copyPlayInto(waiting, g);
  waiting.auctionLog = g.auctionLog;
  // A generator seeded from the saved state draws the same numbers again when the event is
  // replayed.
  waiting.random = std::make_unique<SeededRandom>(*state);
  point_->event = event;
  // Drops what the previous event recorded.
  point_->answers.clear();
  point_->yesNo.clear();
  point_->replayable = true;
}

HandlerReplayed::~HandlerReplayed()
{
  if (point_) point_->replayable = false;
}

void noteAnswer(Game& g, const SeatAnswer& answer)
{
  if (g.replay && g.replay->replayable) g.replay->answers.push_back(answer);
}

void noteYesNo(Game& g, bool yes)
{
  if (g.replay && g.replay->replayable) g.replay->yesNo.push_back(yes);
}

InputResult replayEvent(Game& g, const PlayerEvent& event)
{
  switch (event.kind) {
    case PlayerEvent::Kind::Click: return clickControl(g, event.name);
    case PlayerEvent::Kind::DoubleClick: return doubleClickHand(g, event.number);
    case PlayerEvent::Kind::Type: return typeIntoBidBox(g, event.name);
    case PlayerEvent::Kind::KeyUp: return releaseKeyInBidBox(g, event.number);
  }
  // An event kind not handled above gives UnknownControl.
  return InputResult::UnknownControl;
}

}  // namespace canvora
