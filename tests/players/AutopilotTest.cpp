#include <gtest/gtest.h>

#include <array>

#include "model/Catalogue.h"
#include "model/Consistency.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// What the bank pays each seat at the end of `round`, read from the paintings the seats
// bought in it (still coded 5..8 while the round's values show) and the values the rounds
// gave: a painting of an artist placed in this round is paid the artist's values of every
// round so far. A Tuvo bought in round 2, Tuvo placed second in round 1 and first in round
// 2, is paid 20 + 30 = 50; had Tuvo no place in round 2, nothing.
std::array<int, SeatCount + 1> bankPayouts(const GameRecord& r, int round)
{
  std::array<int, SeatCount + 1> paid{};
  for (int n = 1; n <= CardCount; ++n) {
    const Int code = r.CardLoc[n];
    const int a = artist(n);
    if (!Loc::isBought(code) || r.ArtValue[a][round] == 0) continue;
    for (int k = 1; k <= round; ++k) paid[Loc::buyerOf(code)] += r.ArtValue[a][k];
  }
  return paid;
}

}  // namespace

TEST(Autopilot, PlaysWholeGamesThroughThePlayersHandlers)
{
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    auto g = fixture::loadedGame();
    handOverComputerSeats(*g);
    g->random->seed(seed);
    NewGame(*g);
    // Every seat's money kept apart from the game's own books: 100 at the start, every sale
    // from the buyer to the seller (to the bank when a seat buys its own lot), and the bank's
    // payouts at each round's end.
    std::array<int, SeatCount + 1> expected{0, 100, 100, 100, 100};
    int steps = 0, roundsValued = 0;
    while (g->GameState != State::GameOver && steps < 2000) {
      ASSERT_TRUE(autopilotStep(*g)) << "seed " << seed << ", stuck in state " << g->GameState << " after " << steps
                                     << " steps: " << fixture::shown(*g).status.caption;
      ASSERT_EQ(consistencyFault(*g), "") << "seed " << seed << " after step " << steps;
      ++steps;
      // A round's end waits for Confirm, so every step that ends one stops right there.
      if (g->GameState == State::RoundValued || g->GameState == State::GameOver) {
        ++roundsValued;
        const auto paid = bankPayouts(*g, g->GameState == State::GameOver ? g->Round : g->Round - 1);
        for (int s = 1; s <= SeatCount; ++s) expected[s] += paid[s];
      }
    }
    EXPECT_EQ(g->GameState, State::GameOver) << "seed " << seed;
    EXPECT_EQ(roundsValued, RoundCount) << "seed " << seed;
    EXPECT_NE(fixture::shown(*g).History.caption.find("Round 4\r\n"), std::string::npos);
    for (const Purchase& p : g->purchases) {
      expected[p.buyer] -= p.price;
      if (p.seller != p.buyer) expected[p.seller] += p.price;
    }
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(g->Money[s], expected[s]) << "seed " << seed << ", seat " << s;
  }
}

TEST(Autopilot, ThinkingLeavesTheScratchTablesAlone)
{
  // Settling an auction runs neither the network nor the evaluator, so after answering one
  // the tables the computer seats read must be exactly as the bidding left them.
  int answered = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    auto g = fixture::loadedGame();
    handOverComputerSeats(*g);
    g->random->seed(seed);
    NewGame(*g);
    while (g->GameState != State::GameOver) {
      const bool answering = g->GameState == State::AwaitingBid;
      const GameRecord before = *g;
      ASSERT_TRUE(autopilotStep(*g));
      if (!answering) continue;
      ++answered;
      EXPECT_EQ(g->networkCells, before.networkCells);
      EXPECT_EQ(g->handScores, before.handScores);
      EXPECT_EQ(g->estimatedValue, before.estimatedValue);
      for (int a = 1; a <= 5; ++a) EXPECT_EQ(g->ArtValue[a][0], before.ArtValue[a][0]);
    }
  }
  EXPECT_GT(answered, 20);
}
