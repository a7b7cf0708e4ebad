#pragma once
// The game: the record, the window as data, and the outside world it talks to.

#include <memory>

#include "ai/NetworkLayout.h"
#include "game/Clock.h"
#include "game/GameRecord.h"
#include "game/Random.h"
#include "ui/Board.h"
#include "ui/Dialogs.h"
#include "ui/Shell.h"

namespace canvora {

struct Game : GameRecord {
  NetworkWeights network;  // Weights laid out for calcneurons; start-up fills it, layOutNetwork redoes it
  Board board = initialBoard();
  std::unique_ptr<Random> random = std::make_unique<SeededRandom>(0);
  std::unique_ptr<Dialogs> dialogs = std::make_unique<ScriptedDialogs>();
  std::unique_ptr<Shell> shell = std::make_unique<RecordingShell>();
  std::unique_ptr<Clock> clock = std::make_unique<FixedClock>();
  bool exitRequested = false;  // set by Exit; the window closes, the driver stops
};

}  // namespace canvora
