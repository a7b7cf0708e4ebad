// The computer seats think on tables of their own: whatever a seat's player does while it
// thinks, the game and the other seats see only its answers and the draws its moves take.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/GameToWeigh.h"
#include "players/HeadlessGame.h"
#include "players/SearchPlayer.h"
#include "players/WindowSeat.h"
#include "rules/Lifecycle.h"

using namespace canvora;

namespace {

// Answers as the computer seat does, after doing `aside` with the table it was given.
class ComputerSeatThatDoesMore final : public SeatPlayer {
public:
  using Aside = std::function<void(Game& table, int seat, SeatCall call)>;
  ComputerSeatThatDoesMore(Aside before, Aside after, bool replays = false)
      : before_(std::move(before)), after_(std::move(after)), replays_(replays)
  {
  }
  bool replaysHandlers() const override { return replays_; }

  Offer offerCard(Game& g, int seat) override
  {
    return around(g, seat, SeatCall::Offer, [&] { return seat_.offerCard(g, seat); });
  }
  SecondCard secondCard(Game& g, int seat) override
  {
    return around(g, seat, SeatCall::Second, [&] { return seat_.secondCard(g, seat); });
  }
  int completeLoneDouble(Game& g, int seat) override
  {
    return around(g, seat, SeatCall::Completion, [&] { return seat_.completeLoneDouble(g, seat); });
  }
  int bidLimit(Game& g, int seat) override
  {
    return around(g, seat, SeatCall::Limit, [&] { return seat_.bidLimit(g, seat); });
  }
  int nextSellersLimit(Game& g, int seat, int limit) override
  {
    return around(g, seat, SeatCall::NextSellersLimit, [&] { return seat_.nextSellersLimit(g, seat, limit); });
  }
  int fixedPrice(Game& g, int seat) override
  {
    return around(g, seat, SeatCall::FixedPrice, [&] { return seat_.fixedPrice(g, seat); });
  }
  BidAnswer bidOrPass(Game& g, int seat) override { return seat_.bidOrPass(g, seat); }
  bool answersYes(Game& g, int seat, const std::string& q) override { return seat_.answersYes(g, seat, q); }

private:
  template <class Answer>
  std::invoke_result_t<Answer> around(Game& g, int seat, SeatCall call, Answer answer)
  {
    if (before_) before_(g, seat, call);
    auto a = answer();
    if (after_) after_(g, seat, call);
    return a;
  }
  Aside before_, after_;
  bool replays_;
  ComputerSeat seat_;
};

// A look ahead thrown away: the game played to its end on a copy of the seat's table.
void searchAndForget(Game& table, int /*seat*/, SeatCall /*call*/)
{
  auto copy = copyToWeigh(table);
  autoplay(*copy);
}

// Everything a table holds scribbled over once the answer is made, but the network's last
// output: that one the rules take back from the seat, as the evaluator of the next reads it.
void scribble(Game& table, int /*seat*/, SeatCall /*call*/)
{
  for (int n = 1; n <= CardCount; ++n) table.CardLoc[n] = static_cast<Int>(n % 5);
  table.Money.fill(7);
  table.Bids.fill(99);
  table.handScores[7].fill(1e6f);
  table.networkCells.fill(0.99f);
  table.estimatedValue = 500;
}

// Plays the game of `seed` with seat 2's player, Doris on the autopilot; false at the first
// step where it parts from the plain game.
void expectSamePlay(const ComputerSeatThatDoesMore::Aside& before, const ComputerSeatThatDoesMore::Aside& after,
                    bool replays = false)
{
  for (std::uint64_t seed : {1u, 4u, 9u}) {
    auto plain = headlessGame(), thinking = headlessGame();
    handOverSeat(*thinking, 2, std::make_unique<ComputerSeatThatDoesMore>(before, after, replays));
    for (Game* g : {plain.get(), thinking.get()}) {
      g->random->seed(seed);
      NewGame(*g);
    }
    Autopilot doris;
    for (int step = 0; plain->turnState() != TurnState::GameOver && step < 2000; ++step) {
      ASSERT_TRUE(canvora::step(*plain, doris));
      ASSERT_TRUE(canvora::step(*thinking, doris));
      ASSERT_TRUE(static_cast<const GameRecord&>(*plain) == *thinking) << "seed " << seed << ", step " << step;
      ASSERT_EQ(plain->auctionLog, thinking->auctionLog) << "seed " << seed << ", step " << step;
      ASSERT_EQ(plain->random->state(), thinking->random->state()) << "seed " << seed << ", step " << step;
    }
    EXPECT_EQ(thinking->turnState(), TurnState::GameOver);
    EXPECT_EQ(plain->purchases, thinking->purchases);
    EXPECT_EQ(plain->winners, thinking->winners);
  }
}

}  // namespace

TEST(SeatsThinkApart, ASeatThatLooksAheadOnCopiesAndThrowsItAwayPlaysAsThePlainSeat)
{
  expectSamePlay(searchAndForget, nullptr);
}

TEST(SeatsThinkApart, ASeatThatSearchesByReplayingTheHandlerAndThrowsItAwayPlaysAsThePlainSeat)
{
  SearchPlayer search(SearchOptions{.playouts = 2, .candidates = 3, .threads = 2});
  int searched = 0;
  expectSamePlay(
      [&](Game& table, int seat, SeatCall call) {
        if (call == SeatCall::Second) return;
        // Thrown away, but it must have played the handler again: a replay point is there.
        ASSERT_TRUE(table.replay);
        searched += table.replay->replayable;
        (void)search.bestSeatAnswer(table, seat, call, call == SeatCall::NextSellersLimit ? table.Bids[seat] : 0);
      },
      nullptr, true);
  EXPECT_GT(searched, 20);
}

TEST(SeatsThinkApart, WhatASeatWritesOnItsTableNeverReachesTheGame) { expectSamePlay(nullptr, scribble); }

TEST(SeatsThinkApart, ASeatsTableShowsNoCardItCannotSeeWhereItLies)
{
  auto g = headlessGame();
  g->random->seed(6);
  NewGame(*g);
  Game* seen = nullptr;
  handOverSeat(*g, 1,
               std::make_unique<ComputerSeatThatDoesMore>([&](Game& table, int, SeatCall) { seen = &table; }, nullptr));
  // Play on until Axel is asked something.
  Autopilot doris;
  for (int step = 0; !seen && step < 200; ++step) ASSERT_TRUE(canvora::step(*g, doris));
  ASSERT_NE(seen, nullptr);
  ASSERT_NE(seen, g.get());
  int others = 0, moved = 0;
  for (int n = 1; n <= CardCount; ++n) {
    if (g->CardLoc[n] == 1) {
      EXPECT_EQ(seen->CardLoc[n], 1) << "card " << n;  // its own hand as it is
    }
    if (g->CardLoc[n] >= 2 && g->CardLoc[n] <= 4) {
      ++others;
      moved += seen->CardLoc[n] != g->CardLoc[n];
    }
  }
  EXPECT_GT(others, 0);
  EXPECT_GT(moved, 0);
}
