/*
 * Checks that consistencyFault returns an empty string for a freshly started game, and that each
 * single corruption in the table yields a message ending in the expected text. Every case starts
 * from a newly loaded and started game, so one case's damage never carries into the next.
 */
#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "model/Consistency.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

// Returns the lowest card number from 1 to CardCount that satisfies the predicate, or 0 when none
// does. This lets a case pick a double, or a card of another artist, without fixing card numbers
// in the test.
template <class Wanted>
int firstCard(Wanted wanted)
{
  for (int n = 1; n <= CardCount; ++n)
    if (wanted(n)) return n;
  return 0;
}

}  // namespace

TEST(Consistency, FreshGameIsSoundAndEachFaultIsNamed)
{
  struct Case {
    const char* name;
    // This is a plain function pointer, so each spoil lambda must capture nothing. The inner
    // lambda at the double case may still capture g, because g is its own enclosing lambda's
    // parameter.
    void (*spoil)(Game&);
    const char* fault;
  };
  const Case cases[] = {
      {"bad card code", [](Game& g) { g.CardLoc[12] = 12; }, "card 12 has location code 12"},
      {"negative money", [](Game& g) { g.Money[3] = -1; }, "seat 3 has negative money"},
      {"hand too big",
       [](Game& g) {
         // Gives eighteen cards to seat 2, one over the 17 named in the expected fault.
         for (int n = 1; n <= 18; ++n) g.CardLoc[n] = 2;
       },
       "seat 2 holds more than 17 cards"},
      {"unknown state", [](Game& g) { g.GameState = 3; }, "unknown turn state 3"},
      {"no way on",
       [](Game& g) {
         g.GameState = State::Settled;
         g.table.confirmOpen = false;
       },
       "turn state 11 offers no control that moves the game on"},
      {"money made outside the transfer",
       [](Game& g) {
         g.GameState = State::Settled;
         g.table.confirmOpen = true;
         // Adding 5 to one seat makes the seats total 405 against the 400 the bank's payments
         // allow. The cast keeps the sum in Int.
         g.Money[2] = static_cast<Int>(g.Money[2] + 5);
       },
       "the seats hold 405 but the bank's payments leave 400"},
      {"seller out of range", [](Game& g) { g.CurSeller = 5; }, "CurSeller is 5"},
      {"bid on no lot",
       [](Game& g) {
         g.GameState = State::AwaitingBid;
         g.AucCard = 0;
       },
       "a lot is on offer but AucCard is 0"},
      {"double of two artists",
       [](Game& g) {
         g.GameState = State::AwaitingBid;
         g.AucCard = static_cast<Int>(firstCard([](int n) { return isDoubleCard(n); }));
         // Pairs the first double with the first card of any other artist, so the lot cannot form
         // a double.
         g.SecondCard = static_cast<Int>(firstCard([&](int n) { return artist(n) != artist(int(g.AucCard)); }));
       },
       "no double lot"},
      {"history without its rounds",
       [](Game& g) {
         g.GameState = State::GameOver;
         g.table.confirmOpen = true;
       },
       "the history of the finished game lacks its rounds"},
  };
  for (const Case& c : cases) {
    auto g = fixture::loadedGame();
    NewGame(*g);
    // The baseline is checked in the NoGame state. Cases that need another state set it themselves
    // inside spoil.
    g->GameState = State::NoGame;
    ASSERT_EQ(consistencyFault(*g), "") << c.name;
    c.spoil(*g);
    // ends_with lets the fault carry any prefix. On failure the actual message is printed next to
    // the case name.
    EXPECT_TRUE(consistencyFault(*g).ends_with(c.fault)) << c.name << ": " << consistencyFault(*g);
  }
}
