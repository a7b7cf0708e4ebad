/*
 * Builds a fresh game, hands it the scripted outside and the computer seats, then starts it up.
 */
#include "players/HeadlessGame.h"

#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"
#include "rules/Startup.h"

namespace canvora {

std::unique_ptr<Game> headlessGame()
{
  auto g = std::make_unique<Game>();
  handOverScriptedOutside(*g);
  handOverComputerSeats(*g);
  startup(*g, false);
  return g;
}

}  // namespace canvora
