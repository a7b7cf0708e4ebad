#pragma once
// Valuing a round and naming the winner.

#include "model/AuctionLogEntries.h"
#include "model/Game.h"

namespace canvora {

// What ended the round, as the auction log tells it.
struct RoundEnding {
  RoundEndCause cause = RoundEndCause::Untold;
  int seat = 0;
  int artist = 0;
};

// Values the round: the artists' places and values, the bank buying what each seat bought
// this round (rules/Payments), every seat's money in its round log.
// Requires: Round 1..4; this round's purchases and ended lots in CardLoc.
// Guarantees: play waits in RoundValued with Round one higher, or, after the fourth round,
// the game ends (EndOfGame); the panel shows the paid places either way; the log tells `why`.
void EndOfRound(Game& g, RoundEnding why);
// Names the winner, and every seat tied with it; shows every seat's money; closes the history.
// Guarantees: winners set; play waits in GameOver.
void EndOfGame(Game& g);

}  // namespace canvora
