#pragma once
// One check of the whole state: every card in one valid place, hands within their slots,
// money never negative and exactly StartMoneyOfAllSeats plus the bank's net payments, the seller a seat, a
// valid lot whenever one is on offer, a known turn state, and a way on for the human in
// every waiting state. The fuzzer runs it after every event, the autopilot after every step in debug builds.

#include <string>

#include "model/Game.h"

namespace canvora {

// Empty when the state is sound; otherwise the first fault found, in words.
std::string consistencyFault(const Game& g);

}  // namespace canvora
