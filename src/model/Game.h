#pragma once
// The game: the record, the window as data, and the outside world it talks to.

#include <memory>
#include <string>
#include <vector>

#include "model/AuctionKinds.h"
#include "model/AuctionLogEntries.h"
#include "model/Board.h"
#include "model/Clock.h"
#include "model/Dialogs.h"
#include "model/GameRecord.h"
#include "model/HandedOver.h"
#include "model/NetworkWeights.h"
#include "model/Random.h"
#include "model/ReplayPoint.h"
#include "model/SeatPlayer.h"
#include "model/Shell.h"

namespace canvora {

struct NetworkObserver;
class FrameRecorder;

// Counts of what happened in play, for the simulator's report; nothing in the game reads them.
struct PlayTally {
  long networkEvaluations = 0;
  std::array<long, 1 + AuctionKindCount> auctionsByKind{};  // by the number of the lot's kind
  long roundsEnded = 0;
  long roundsEndedEmpty = 0;  // no seat held a card
};

// One lot bought by a seat, as the one transfer of money (rules/Payments) records it.
struct Purchase {
  int round = 0, buyer = 0, seller = 0, artist = 0;
  int paintings = 0;  // 2 for a double
  int price = 0;

  bool operator==(const Purchase&) const = default;
};

struct Game : GameRecord {
  NetworkWeights network;  // Weights laid out for calcneurons; start-up fills it, layOutNetwork redoes it
  // A seat's own weight set where one is given, for tournaments between weight sets; a seat
  // without one uses `network`. Not owned.
  std::array<const NetworkWeights*, SeatCount + 1> seatNetwork{};
  NetworkObserver* networkObserver = nullptr;  // told of every evaluation; training tools listen here
  Board board = initialBoard();
  std::unique_ptr<Random> random = std::make_unique<SeededRandom>(0);
  // The outside world, handed over by whoever runs the game: the window its own, the
  // driver, the tools and the tests the scripted one (model/ScriptedOutside.h).
  HandedOver<Dialogs> dialogs{"message boxes"};
  HandedOver<Shell> shell{"way to open the rules text"};
  HandedOver<Clock> clock{"clock"};
  // The players of the computer seats 1..3, asked by the rules for every choice their seat
  // faces; handed over like the rest (players/ComputerSeat.h). Slot 0 is unused.
  std::array<HandedOver<SeatPlayer>, HumanSeat> seatPlayer{
      HandedOver<SeatPlayer>{"player for no seat"}, HandedOver<SeatPlayer>{"player for Axel's seat"},
      HandedOver<SeatPlayer>{"player for Beatrix's seat"}, HandedOver<SeatPlayer>{"player for Clemens's seat"}};
  PlayTally tally;
  // Every lot bought since New Game, as the one transfer of money (rules/Payments) records it.
  std::vector<Purchase> purchases;
  // What play decided at the table since New Game, for the players to read back
  // (model/AuctionLogEntries.h, rules/AuctionLogWriter.h). Kept with the game; play never reads it.
  AuctionLog auctionLog;
  // Set only by a window that shows the computers' moves one at a time, for the span of a
  // handler; told of every happening as the log notes it. Not owned.
  FrameRecorder* frameRecorder = nullptr;
  // The seats EndOfGame named as winners (a tie names all in it); all false before.
  std::array<bool, SeatCount + 1> winners{};
  bool exitRequested = false;  // set by Exit; the window closes, the driver stops
  // Given by whoever keeps the game (the window, at New Game) so that a finished game is
  // counted once in the player's statistics; kept with the game, never read by play.
  std::string gameId;
  // The level of the computer seats, as Game > Opponents names it ("Master"), given with the
  // id by whoever starts the game; empty where nobody said. Kept with the game; play never reads it.
  std::string opponents;
  // A test mode: every caption is garbled as soon as it is drawn, to show that play reads none.
  bool captionsScrambled = false;
  // Each computer seat's own table to think on (rules/ThinkingTable.h), made when first asked.
  std::array<std::unique_ptr<Game>, HumanSeat> thinkingTables;
  // Kept only while a seat that looks ahead sits (model/ReplayPoint.h); shared with the
  // seats' tables, so that the seat asked can read it.
  std::shared_ptr<ReplayPoint> replay;
};

}  // namespace canvora
