#include "players/SeatPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "model/Consistency.h"
#include "players/Autopilot.h"
#include "players/PassivePlayer.h"
#include "players/RandomPlayer.h"
#include "players/ValuePlayer.h"

namespace canvora {
namespace {

class AutopilotPlayer final : public SeatPlayer {
public:
  bool step(Game& g) override { return autopilotStep(g); }
};

}  // namespace

std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name)
{
  if (name == "autopilot") return std::make_unique<AutopilotPlayer>();
  if (name == "passive") return std::make_unique<PassivePlayer>();
  if (name == "random") return std::make_unique<RandomPlayer>();
  if (name == "value") return std::make_unique<ValuePlayer>();
  return nullptr;
}

bool playToEnd(Game& g, SeatPlayer& player, int maxSteps)
{
  for (int step = 0; step < maxSteps && g.GameState != State::GameOver; ++step) {
    if (!player.step(g)) break;
#ifndef NDEBUG
    if (const std::string fault = consistencyFault(g); !fault.empty()) {
      std::fprintf(stderr, "playToEnd: inconsistent state after step %d: %s\n", step, fault.c_str());
      std::abort();
    }
#endif
  }
  return g.GameState == State::GameOver;
}

}  // namespace canvora
