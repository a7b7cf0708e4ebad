#pragma once
// What a seat that looks ahead needs to play again the handler it is asked in: the game as
// it last waited for a hand at the window, the event that set the handler going, and every
// answer given since. A look ahead copies the waiting game, plays the event again with the
// same answers up to its own question, and goes on from there with a move of its own. The
// game keeps one only while such a seat sits; nothing in play reads it.

#include <memory>
#include <string>
#include <vector>

#include "model/SeatPlayer.h"

namespace canvora {

struct Game;

// A hand's move at the window, as the routing of rules/Events.h passes it on.
struct PlayerEvent {
  enum class Kind { Click, DoubleClick, Type, KeyUp };
  Kind kind = Kind::Click;
  std::string name;  // the control clicked, or the text typed
  int number = 0;    // the hand image double-clicked, or the key released
};

// The seat players' calls, in the order the rules make them.
enum class SeatCall { Offer, Second, Completion, Limit, NextSellersLimit, FixedPrice };

struct SeatAnswer {
  int seat = 0;
  SeatCall call = SeatCall::Offer;
  Offer offer{};
  SecondCard second{};
  int amount = 0;  // a card to complete with, a limit or a price

  bool operator==(const SeatAnswer&) const = default;
};

struct ReplayPoint {
  ReplayPoint();
  ~ReplayPoint();
  std::unique_ptr<Game> waiting;  // a copy of the game before the event, its log and draws included
  PlayerEvent event;
  std::vector<SeatAnswer> answers;
  std::vector<bool> yesNo;  // the Yes/No boxes' answers, in order
  // A handler routed from an event runs: the answers since `waiting` are all here. Outside
  // one (New Game started by a tool, a handler called by name) nothing can be replayed.
  bool replayable = false;
};

}  // namespace canvora
