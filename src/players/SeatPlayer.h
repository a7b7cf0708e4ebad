#pragma once
// A player of Doris's seat that tournaments can swap: the autopilot, or one of the scripted
// opponents that measure the computer seats (passive, random, value). Each acts only
// through the event routing, as a person at the window would.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/Game.h"

namespace canvora {

class SeatPlayer {
public:
  virtual ~SeatPlayer() = default;
  // Called before each game; a player that draws at random restarts its draws from `seed`,
  // so that a game replays whatever was played before it.
  virtual void newGame(std::uint64_t /*seed*/) {}
  // One decision and the handler calls that carry it out; false when it could not move
  // the game on.
  virtual bool step(Game& g) = 0;
};

// The players a tournament may seat in seat 4, the autopilot first.
constexpr std::array<std::string_view, 4> SeatPlayerNames = {"autopilot", "passive", "random", "value"};

// The player of that name, or none for a name not in SeatPlayerNames.
std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name);

// Steps until the game is over, checking the whole state after every step in debug builds;
// false if it stopped before that.
bool playToEnd(Game& g, SeatPlayer& player, int maxSteps = 100000);

}  // namespace canvora
