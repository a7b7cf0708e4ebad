// The network's kept answers: a question asked again must leave every cell exactly as a new
// evaluation would, and a question that differs anywhere must never get another's answer.
// A thread of its own starts with no kept answers, so an evaluation there is always new.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "ai/Network.h"
#include "ai/NetworkLayout.h"
#include "model/Catalogue.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

struct Question {
  int player, zartist;
  LotSize lot;
  int auctioneer;
};

struct Cells {
  std::array<std::uint32_t, NetworkCellCount + 1> neuron{};  // bit patterns; cell 0 is never written
  std::array<Int, ArtistCount + 1> runningTotal{};
  bool operator==(const Cells&) const = default;
};

Cells cellsOf(const Game& g)
{
  Cells c;
  for (int u = 1; u <= NetworkCellCount; ++u) c.neuron[u] = std::bit_cast<std::uint32_t>(g.networkCells[u]);
  for (int a = 1; a <= ArtistCount; ++a) c.runningTotal[a] = g.ArtValue[a][0];
  return c;
}

// Scribbles over every cell an evaluation writes, so a kept answer must restore them all.
void scribble(Game& g)
{
  g.networkCells.fill(-7.25f);
  for (int a = 1; a <= ArtistCount; ++a) g.ArtValue[a][0] = -99;
}

Cells ask(Game& g, const Question& q)
{
  scribble(g);
  calcneurons(g, q.player, q.zartist, q.lot, q.auctioneer);
  return cellsOf(g);
}

Cells askAfresh(Game& g, const Question& q)
{
  Cells c;
  std::thread([&] { c = ask(g, q); }).join();
  return c;
}

struct CountingObserver final : NetworkObserver {
  int told = 0;
  void evaluated(const Game&, int, int, LotSize, int) override { ++told; }
};

std::unique_ptr<Game> dealtGame()
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g, 7);
  g->CardLoc[3] = g->CardLoc[30] = 5;  // paintings bought this round by seats 1 and 2
  g->CardLoc[31] = 6;
  g->ArtValue[2][1] = 30;
  g->ArtValue[4][1] = 20;
  return g;
}

}  // namespace

TEST(KeptAnswers, AQuestionAskedAgainLeavesEveryCellAsANewEvaluation)
{
  auto g = dealtGame();
  CountingObserver observer;
  g->networkObserver = &observer;
  const Question questions[] = {{1, 1, LotSize::Single, 0},
                                {2, 3, LotSize::Double, 1},
                                {3, 5, LotSize::Single, 2},
                                {4, 2, LotSize::Double, 4},
                                {1, 4, LotSize::Single, 3}};
  int asked = 0;
  for (int pass = 0; pass < 3; ++pass)
    for (const Question& q : questions) {
      const Cells fresh = askAfresh(*g, q);
      const Cells again = ask(*g, q);  // kept from the pass before, after the first
      EXPECT_EQ(again, fresh) << "pass " << pass << ", seat " << q.player << ", artist " << q.zartist;
      asked += 2;
    }
  EXPECT_EQ(g->tally.networkEvaluations, asked) << "a kept answer still counts as an evaluation";
  EXPECT_EQ(observer.told, asked) << "and the observer hears of it";
}

TEST(KeptAnswers, AQuestionThatDiffersAnywhereGetsItsOwnAnswer)
{
  const Question base{2, 3, LotSize::Single, 1};
  struct Change {
    const char* what;
    std::function<void(Game&, Question&)> apply;
  };
  const Change changes[] = {
      {"a card's place", [](Game& g, Question&) { g.CardLoc[45] = 7; }},
      {"a card of the asker's hand back in the deck",
       [](Game& g, Question& q) {
         int n = 1;
         while (g.CardLoc[n] != q.player || artist(n) == q.zartist) ++n;
         g.CardLoc[n] = Loc::Deck;
       }},
      {"an artist's value in an earlier round", [](Game& g, Question&) { g.ArtValue[5][1] = 10; }},
      {"the round", [](Game& g, Question&) { g.Round = 2; }},
      {"the seat asking", [](Game&, Question& q) { q.player = 3; }},
      {"the lot's artist", [](Game&, Question& q) { q.zartist = 4; }},
      {"a double on offer", [](Game&, Question& q) { q.lot = LotSize::Double; }},
      {"the seller", [](Game&, Question& q) { q.auctioneer = 3; }},
      {"the weights laid out anew in the same place",
       [](Game& g, Question&) {
         for (int n = 1; n <= WeightCount; ++n) g.Weights[n][1] = -g.Weights[n][1];
         layOutNetwork(g.network, g);
       }},
  };
  for (const Change& change : changes) {
    auto g = dealtGame();
    const Cells before = ask(*g, base);  // kept now
    Question q = base;
    change.apply(*g, q);
    const Cells fresh = askAfresh(*g, q);
    ASSERT_NE(fresh.neuron, before.neuron) << change.what << ": the case must change the answer";
    EXPECT_EQ(ask(*g, q), fresh) << change.what;
  }
}
