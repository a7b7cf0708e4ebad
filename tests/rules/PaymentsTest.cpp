/*
 * Checks the money moves made by paySale and bankPays on a started game: each seat's balance, the
 * bank's net, and that consistencyFault reports nothing afterwards. The second test also checks
 * that only paySale records a purchase and that NewGame leaves only purchases of round 1.
 */
#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "model/Consistency.h"
#include "rules/Lifecycle.h"
#include "rules/Payments.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

// A started game (state past NoGame) whose lot is a single painting of artist 1.
std::unique_ptr<Game> startedGame()
{
  auto g = fixture::quietRound(1);
  startMoney(*g);
  g->GameState = State::Settled;
  g->table.confirmOpen = true;
  // The loop keeps the last match, so AucCard ends as the highest-numbered single of artist 1.
  for (int n = 1; n <= CardCount; ++n)
    if (artist(n) == 1 && !isDoubleCard(n)) g->AucCard = static_cast<Int>(n);
  g->SecondCard = 0;
  return g;
}

}  // namespace

TEST(Payments, EveryMoveKeepsTheSeatsAtFourHundredPlusTheBanksNet)
{
  struct Case {
    const char* name;
    void (*pay)(Game&);
    std::array<int, 5> money;
    long bankNet;
  };
  // paySale(g, 2, 3, 17) takes 17 from seat 2 (100 to 83) and gives it to seat 3 (117). A seat
  // buying its own lot only pays out, so the bank's net falls by 30. bankPays adds to the seat and
  // raises the net. In "all three" the net is -12 + 30 = 18.
  const Case cases[] = {
      {"seat buys from seat", [](Game& g) { paySale(g, 2, 3, 17); }, {0, 100, 83, 117, 100}, 0},
      {"seller buys its own lot", [](Game& g) { paySale(g, 4, 4, 30); }, {0, 100, 100, 100, 70}, -30},
      {"bank buys a painting", [](Game& g) { bankPays(g, 1, 50); }, {0, 150, 100, 100, 100}, 50},
      {"all three",
       [](Game& g) {
         paySale(g, 1, 2, 40);
         paySale(g, 3, 3, 12);
         bankPays(g, 1, 30);
       },
       {0, 90, 140, 88, 100},
       18},
  };
  for (const Case& c : cases) {
    auto g = startedGame();
    c.pay(*g);
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(g->Money[s], c.money[s]) << c.name << " seat " << s;
    EXPECT_EQ(g->bankNet, c.bankNet) << c.name;
    EXPECT_EQ(consistencyFault(*g), "") << c.name;
  }
}

TEST(Payments, ASaleRecordsThePurchaseAndNewGameForgetsIt)
{
  auto g = startedGame();
  g->Round = 2;
  paySale(*g, 3, 1, 25);
  ASSERT_EQ(g->purchases.size(), 1u);
  const Purchase& p = g->purchases[0];
  EXPECT_EQ(p.round, 2);
  EXPECT_EQ(p.buyer, 3);
  EXPECT_EQ(p.seller, 1);
  EXPECT_EQ(p.artist, 1);
  EXPECT_EQ(p.paintings, 1);
  EXPECT_EQ(p.price, 25);
  // Bank payments leave the purchase list as it was.
  bankPays(*g, 2, 10);
  EXPECT_EQ(g->purchases.size(), 1u);
  // New Game plays the computer seats up to the human's first move; what they buy is of round 1.
  NewGame(*g);
  for (const Purchase& q : g->purchases) EXPECT_EQ(q.round, 1);
  EXPECT_EQ(consistencyFault(*g), "");
}
