/*
 * Tests per-seat network weights and the evaluation listener. calcneurons uses a NetworkWeights
 * set placed in seatNetwork only when evaluating for that seat. A NetworkObserver set on the game
 * is called once per evaluation with the call's arguments, after the output cell holds the
 * returned value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/Network.h"
#include "ai/NetworkLayout.h"
#include "model/Catalogue.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

struct Call {
  int player, zartist, Auctioneer;
  float output;
};

// Copies player, zartist, Auctioneer and the game's output cell at callback time, so the test can
// compare that cell with what calcneurons returned.
struct Recorder final : NetworkObserver {
  std::vector<Call> calls;
  void evaluated(const Game& g, int player, int zartist, LotSize, int Auctioneer) override
  {
    calls.push_back({player, zartist, Auctioneer, g.networkCells[OutputCell]});
  }
};

}  // namespace

// A seat with a set of its own prices with it and no other seat does; an all-zero set
// answers exactly one half whatever the inputs.
TEST(SeatNetwork, OnlyTheSeatGivenASetUsesIt)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g);
  std::vector<float> own;
  for (int seat = 1; seat <= SeatCount; ++seat) own.push_back(calcneurons(*g, seat, 2, LotSize::Single, 1));
  // own[1] is seat 2: its own output must differ from one half, or swapping in a zero set would
  // show nothing.
  ASSERT_NE(own[1], 0.5f);

  // The unique_ptr owns the set for the rest of the test; the game holds only the raw pointer.
  const auto zero = std::make_unique<NetworkWeights>();
  g->seatNetwork[2] = zero.get();
  for (int seat = 1; seat <= SeatCount; ++seat)
    EXPECT_EQ(calcneurons(*g, seat, 2, LotSize::Single, 1), seat == 2 ? 0.5f : own[seat - 1]) << seat;
}

TEST(SeatNetwork, TheListenerHearsEveryEvaluationWithItsOutput)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g);
  Recorder recorder;
  g->networkObserver = &recorder;
  const float first = calcneurons(*g, 3, 4, LotSize::Double, 2);
  const float second = calcneurons(*g, 1, 5, LotSize::Single, 0);
  // One entry per calcneurons call, kept in call order.
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].player, 3);
  EXPECT_EQ(recorder.calls[0].zartist, 4);
  EXPECT_EQ(recorder.calls[0].Auctioneer, 2);
  EXPECT_EQ(recorder.calls[0].output, first);
  EXPECT_EQ(recorder.calls[1].player, 1);
  EXPECT_EQ(recorder.calls[1].output, second);
}
