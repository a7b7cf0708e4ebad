#include <gtest/gtest.h>

#include "model/Consistency.h"
#include "players/Autopilot.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"

using namespace canvora;

TEST(Autopilot, PlaysWholeGamesThroughThePlayersHandlers)
{
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    auto g = fixture::loadedGame();
    g->random->seed(seed);
    NewGame(*g);
    int steps = 0;
    while (g->GameState != State::GameOver && steps < 2000) {
      ASSERT_TRUE(autopilotStep(*g)) << "seed " << seed << ", stuck in state " << g->GameState << " after " << steps
                                     << " steps: " << g->board.status.caption;
      ASSERT_EQ(consistencyFault(*g), "") << "seed " << seed << " after step " << steps;
      ++steps;
    }
    EXPECT_EQ(g->GameState, State::GameOver) << "seed " << seed;
    EXPECT_NE(g->board.History.caption.find("Round 4\r\n"), std::string::npos);
    int money = 0;
    for (int s = 1; s <= 4; ++s) money += g->Money[s];
    EXPECT_GE(money, 400);
  }
}

TEST(Autopilot, ThinkingLeavesTheScratchTablesAlone)
{
  // Settling an auction runs neither the network nor the evaluator, so after answering one
  // the tables the computer seats read must be exactly as the bidding left them.
  int answered = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    auto g = fixture::loadedGame();
    g->random->seed(seed);
    NewGame(*g);
    while (g->GameState != State::GameOver) {
      const bool answering = g->GameState == State::AwaitingBid;
      const GameRecord before = *g;
      ASSERT_TRUE(autopilotStep(*g));
      if (!answering) continue;
      ++answered;
      EXPECT_EQ(g->Neuron, before.Neuron);
      EXPECT_EQ(g->HandEval, before.HandEval);
      EXPECT_EQ(g->EstValue, before.EstValue);
      for (int a = 1; a <= 5; ++a) EXPECT_EQ(g->ArtValue[a][0], before.ArtValue[a][0]);
    }
  }
  EXPECT_GT(answered, 20);
}
