// The auction log tells what ended each round: the seat and artist of the fifth painting, of
// the pair or of the completed lone double that held the fourth and fifth, or empty hands.

#include <functional>

#include <gtest/gtest.h>

#include "rules/AuctionLogWriter.h"
#include "rules/DoubleAuction.h"
#include "rules/Events.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Card numbers the tests use as the Ambrell double and one Ambrell single.
constexpr int AmbrellDouble = 1, AmbrellSingle = 7;

// Round 2, every card out of play but `sold` Ambrell singles bought and the hands given.
std::unique_ptr<Game> ambrellsSold(int sold, const std::vector<std::pair<int, Int>>& hands)
{
  auto g = fixture::quietRound(2);
  // Buyers rotate by card number: card 3 goes to seat 4 and card 4 to seat 1, so sold 4 puts four
  // Ambrells out and the next one offered is the fifth.
  for (int n = 3; n < 3 + sold; ++n) g->CardLoc[n] = Loc::boughtBy(n % SeatCount + 1);
  // Hands are dealt after the bought run, so a hand entry overrides a card in that run.
  for (auto [card, seat] : hands) g->CardLoc[card] = seat;
  return g;
}

// Doris's turn to sell, her hand laid out on the table.
void dorisSells(Game& g)
{
  g.CurSeller = HumanSeat;
  HoldAnAuction(g);
  updateSeatDisplays(g);
  // HumanPicks means the turn now waits for Doris to choose a card.
  ASSERT_EQ(g.GameState, State::HumanPicks);
}

// `seller` has just offered the Ambrell double alone.
void loneDoubleOffered(Game& g, int seller)
{
  g.AucCard = AmbrellDouble;
  g.CardLoc[AmbrellDouble] = static_cast<Int>(seller);
  g.CurSeller = static_cast<Int>(seller);
  updateSeatDisplays(g);
  // Asks the other seats whether they will complete the lone double.
  NeedASecondCard(g);
}

// Queues the answer to the next dialog; each case pushes it before the click whose dialog it
// answers.
void answerYes(Game& g) { fixture::dialogsOf(g).answers.push_back(true); }

}  // namespace

TEST(RoundEnding, TheLogTellsWhatEndedTheRound)
{
  struct Case {
    const char* name;
    int sold;
    std::vector<std::pair<int, Int>> hands;
    std::function<void(Game&)> play;
    RoundEndCause cause;
    int seat;
    const char* line;
  };
  const Case cases[] = {
      {"a computer seat offers the fifth single",
       4,
       {{AmbrellSingle, 3}},
       [](Game& g) {
         g.CurSeller = 3;
         HoldAnAuction(g);
       },
       RoundEndCause::FifthOffered,
       3,
       "Round 2 ends: Clemens offers the fifth Ambrell."},
      {"Doris offers the fifth single",
       4,
       {{AmbrellSingle, 4}},
       [](Game& g) {
         dorisSells(g);
         answerYes(g);
         doubleClickHand(g, 1);
       },
       RoundEndCause::FifthOffered,
       4,
       "Round 2 ends: Doris offers the fifth Ambrell."},
      {"a computer seat offers a pair as the fourth and fifth",
       3,
       {{AmbrellDouble, 2}, {AmbrellSingle, 2}},
       [](Game& g) {
         g.CurSeller = 2;
         HoldAnAuction(g);
       },
       RoundEndCause::PairOffered,
       2,
       "Round 2 ends: Beatrix offers two paintings by Ambrell, the fourth and fifth."},
      {"Doris offers a pair as the fourth and fifth",
       3,
       {{AmbrellDouble, 4}, {AmbrellSingle, 4}},
       [](Game& g) {
         dorisSells(g);
         doubleClickHand(g, 1);
         answerYes(g);
         doubleClickHand(g, 2);
       },
       RoundEndCause::PairOffered,
       4,
       "Round 2 ends: Doris offers two paintings by Ambrell, the fourth and fifth."},
      {"a computer seat completes a lone double with the fifth",
       3,
       {{AmbrellSingle, 2}},
       [](Game& g) { loneDoubleOffered(g, 1); },
       RoundEndCause::DoubleCompleted,
       2,
       "Round 2 ends: Beatrix completes the lone double Ambrell, the fourth and fifth."},
      {"Doris completes a lone double with the fifth",
       3,
       {{AmbrellSingle, 4}},
       [](Game& g) {
         loneDoubleOffered(g, 3);
         ASSERT_EQ(g.GameState, State::HumanMayComplete);
         answerYes(g);
         doubleClickHand(g, 1);
       },
       RoundEndCause::DoubleCompleted,
       4,
       "Round 2 ends: Doris completes the lone double Ambrell, the fourth and fifth."},
      {"every hand is empty",
       0,
       {},
       [](Game& g) {
         g.CurSeller = 1;
         HoldAnAuction(g);
       },
       RoundEndCause::HandsEmpty,
       0,
       "Round 2 ends: nobody holds a card."},
  };
  for (const Case& c : cases) {
    auto g = ambrellsSold(c.sold, c.hands);
    c.play(*g);
    // Every case must leave the round valued.
    ASSERT_EQ(g->GameState, State::RoundValued) << c.name;
    std::vector<LogEntry> ends;
    for (const LogEntry& e : g->auctionLog)
      if (e.event == LogEvent::RoundEnds) ends.push_back(e);
    // Exactly one RoundEnds entry, whatever path ended the round.
    ASSERT_EQ(ends.size(), 1u) << c.name;
    EXPECT_EQ(static_cast<RoundEndCause>(ends[0].cause), c.cause) << c.name;
    EXPECT_EQ(ends[0].seat, c.seat) << c.name;
    // The artist is Ambrell, 1, whenever a seat ended the round, and 0 when the hands ran empty.
    EXPECT_EQ(ends[0].artist, c.seat == 0 ? 0 : 1) << c.name;
    EXPECT_EQ(logLine(ends[0]), c.line) << c.name;
  }
}
