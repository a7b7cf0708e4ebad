#include "model/GameCopy.h"

#include "model/RecordFields.h"

namespace canvora {

void copyRecordButWeights(GameRecord& to, const GameRecord& from)
{
  visitRecordFieldsOf([](const FieldInfo&, auto& into, const auto& field) { into = field; }, to, from);
}

void copyPlayInto(Game& to, const Game& from)
{
  copyRecordButWeights(to, from);
  for (int seat = 1; seat <= SeatCount; ++seat)
    to.seatNetwork[seat] = from.seatNetwork[seat] ? from.seatNetwork[seat] : &from.network;
  to.networkObserver = nullptr;
  to.frameRecorder = nullptr;
  to.tally = from.tally;
  to.purchases = from.purchases;
  to.winners = from.winners;
  to.exitRequested = false;
  to.gameId = from.gameId;
  to.opponents = from.opponents;
  to.captionsScrambled = false;
  // Play never reads the log; a copy starts its own so that what it adds can be read back.
  to.auctionLog.clear();
}

}  // namespace canvora
