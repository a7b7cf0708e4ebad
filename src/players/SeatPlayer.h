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
  // One decision and the handler calls that carry it out; false when the game is over, no
  // game runs, or the decision could not move the game on. Each state that waits for the
  // seat goes to the player's own decision; those that wait only for Confirm are confirmed
  // alike by every player.
  bool step(Game& g);

protected:
  // The answer to a Yes/No box raised while the player moves.
  virtual bool answersYes() = 0;
  // Doris's turn to sell: double-click a card of the hand.
  virtual bool offerACard(Game& g) = 0;
  // She offered a double: add a second card of its artist, or No Second Card.
  virtual bool addASecondCard(Game& g) = 0;
  // Another seat offered a lone double: complete it with a card of hers, or decline.
  virtual bool answerALoneDouble(Game& g) = 0;
  // Her own fixed-price auction: type the price and confirm it.
  virtual bool setAFixedPrice(Game& g) = 0;
  // An auction waits for her: bid or pass, then Confirm.
  virtual bool bidOrPass(Game& g) = 0;
};

// The players a tournament may seat in seat 4, the autopilot first.
constexpr std::array<std::string_view, 4> SeatPlayerNames = {"autopilot", "passive", "random", "value"};

// The player of that name, or none for a name not in SeatPlayerNames.
std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name);

// Steps until the game is over, checking the whole state after every step in debug builds;
// false if it stopped before that.
bool playToEnd(Game& g, SeatPlayer& player, int maxSteps = 100000);

}  // namespace canvora
