#include "players/GameToWeigh.h"

#include "model/GameCopy.h"
#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"

namespace canvora {

std::unique_ptr<Game> copyToWeigh(const Game& g)
{
  auto copy = std::make_unique<Game>();
  handOverScriptedOutside(*copy);
  handOverComputerSeats(*copy);
  copy->network = g.network;
  copyPlayInto(*copy, g);
  copy->Weights = g.Weights;  // what its own network was laid out from
  // Its own weights where the game priced with its own, so nothing points back into it.
  for (int seat = 1; seat <= SeatCount; ++seat)
    if (!g.seatNetwork[seat]) copy->seatNetwork[seat] = nullptr;
  copy->auctionLog = g.auctionLog;
  copy->random = std::make_unique<SeededRandom>(g.random->state().value_or(0));
  return copy;
}

}  // namespace canvora
