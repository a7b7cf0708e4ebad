#pragma once
// Doris's seat played by a seat player instead of a person: each choice it makes is carried
// out through the event routing, as a person at the window would (double-clicks, the bid
// box, the buttons, the answers to the Yes/No boxes its own moves raise). The players a
// tournament may seat there: the autopilot, or one of the scripted opponents that measure
// the computer seats (passive, random, value).

#include <array>
#include <memory>
#include <string_view>

#include "model/Game.h"
#include "model/SeatPlayer.h"
#include "players/SearchPlayer.h"

namespace canvora {

// One choice of the player and the events that carry it out; false when the game is over,
// no game runs, or the choice could not move the game on. Each state that waits for the
// seat asks the player the choice it faces; those that wait only for Confirm are confirmed
// alike for every player.
bool step(Game& g, SeatPlayer& player);

// The players a tournament may seat in seat 4 that answer at once, the autopilot first.
constexpr std::array<std::string_view, 4> SeatPlayerNames = {"autopilot", "passive", "random", "value"};
// The player that looks ahead, at the cost of many playouts a decision.
constexpr std::string_view SearchPlayerName = "search";

// The player of that name (one of SeatPlayerNames, or SearchPlayerName with `search` its
// budget), or none for any other name.
std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name, const SearchOptions& search = {});

// Steps until the game is over, checking the whole state after every step in debug builds;
// false if it stopped before that.
bool playToEnd(Game& g, SeatPlayer& player, int maxSteps = 100000);

}  // namespace canvora
