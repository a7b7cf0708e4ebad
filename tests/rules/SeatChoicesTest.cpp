/*
 * Checks which questions a turn puts to the computer seats through fixture::ScriptedSeats, in what
 * order, and that play follows their answers. tableWith deals the given cards in a quiet first
 * round, hands over scripted seats and sets the seller. Each test calls HoldAnAuction and compares
 * the recorded Question list, a question name with a seat, against the expected one. Other tests
 * run without seats handed over, or script an answer a seat may not give, and expect a
 * std::logic_error whose message names the seat.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ai/DataBundles.h"
#include "model/ScriptedOutside.h"
#include "rules/Events.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

using fixture::Question;

// Ambrell: 1, 2 doubles, 3 hidden, 5 fixed price, 10 open; Tuvo: 15 hidden.
constexpr int AmbrellDouble = 1, AmbrellHidden = 3, AmbrellFixed = 5, AmbrellOpen = 10, TuvoHidden = 15;

struct Table {
  std::unique_ptr<Game> g;
  // asked is dereferenced after play, so the record it points to is what the game fills in.
  fixture::ScriptedSeats seats;
};

// A quiet first round with the given hands and seat `seller` to sell; every seat has 100.
Table tableWith(int seller, const std::vector<std::pair<int, Int>>& hands)
{
  Table t{fixture::quietRound(1), {}};
  // Seats are handed over before cards are dealt and the seller is set.
  t.seats = fixture::handOverScriptedSeats(*t.g);
  for (auto [card, seat] : hands) t.g->CardLoc[card] = seat;
  t.g->CurSeller = static_cast<Int>(seller);
  return t;
}

}  // namespace

// Each turn asks the seats for what they face and nothing else, in the order play needs,
// and plays on with their answers.
TEST(SeatChoices, ASeatIsAskedExactlyTheChoicesItFacesAndItsAnswersAreObeyed)
{
  struct Case {
    const char* name;
    int seller;
    std::vector<std::pair<int, Int>> hands;
    std::function<void(fixture::ScriptedSeats&)> script;
    std::vector<Question> asked;
    std::function<void(const Game&)> obeyed;
  };
  // Limits of 7, 8 and 9 for seats 1 to 3.
  const auto limits = [](fixture::ScriptedSeats& s) {
    s.seat[1]->limit = 7;
    s.seat[2]->limit = 8;
    s.seat[3]->limit = 9;
  };
  const std::vector<Question> limitsAsked = {{"limit", 1}, {"limit", 2}, {"limit", 3}};
  // Concatenates two lists; first is taken by value so that it can be extended.
  const auto then = [](std::vector<Question> first, const std::vector<Question>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const Case cases[] = {
      {"Beatrix sells a single: the limits, then Clemens as the next seller",
       2,
       {{AmbrellOpen, 2}, {TuvoHidden, 2}},
       [&](fixture::ScriptedSeats& s) {
         limits(s);
         s.seat[3]->nextLimit = 4;
       },
       then({{"offer", 2}}, then(limitsAsked, {{"next limit", 3}})),
       [](const Game& g) {
         EXPECT_EQ(g.AucCard, AmbrellOpen);
         EXPECT_EQ(g.SecondCard, 0);
         // Clemens sells next, and his next limit of 4 replaces his 9 among the bids, so Beatrix
         // leads at 8.
         EXPECT_EQ(g.Bids, (std::array<Int, 5>{0, 7, 8, 4, 0}));
         EXPECT_EQ(g.HighBidder, 2);
       }},
      {"Clemens sells: Doris sells next, so nobody weighs a limit again",
       3,
       {{AmbrellOpen, 3}},
       limits,
       then({{"offer", 3}}, limitsAsked),
       [](const Game& g) {
         // Clemens keeps his 9 because no next limit is asked.
         EXPECT_EQ(g.Bids, (std::array<Int, 5>{0, 7, 8, 9, 0}));
       }},
      {"Axel's fixed price is asked after the limits",
       1,
       {{AmbrellFixed, 1}},
       [](fixture::ScriptedSeats& s) { s.seat[1]->price = 12; },
       then({{"offer", 1}}, then(limitsAsked, {{"next limit", 2}, {"price", 1}})),
       [](const Game& g) {
         EXPECT_EQ(g.MinBid, 12);
         EXPECT_EQ(g.MaxBid, 12);
         // MinBid and MaxBid both take the scripted price of 12.
         EXPECT_EQ(g.GameState, State::AwaitingBid) << "nobody before Doris pays 12";
       }},
      {"a double offered without its single is asked for one",
       2,
       {{AmbrellDouble, 2}, {AmbrellHidden, 2}},
       [](fixture::ScriptedSeats& s) { s.seat[2]->secondLeftOpen = true; },
       then({{"offer", 2}, {"second", 2}}, then(limitsAsked, {{"next limit", 3}})),
       [](const Game& g) {
         EXPECT_EQ(g.AucCard, AmbrellDouble);
         EXPECT_EQ(g.SecondCard, AmbrellHidden);
       }},
      {"a double taken back is offered anew",
       2,
       {{AmbrellDouble, 2}, {AmbrellHidden, 2}},
       [](fixture::ScriptedSeats& s) {
         s.seat[2]->secondLeftOpen = true;
         s.seat[2]->takeBacks = 1;
       },
       then({{"offer", 2}, {"second", 2}, {"offer", 2}, {"second", 2}}, then(limitsAsked, {{"next limit", 3}})),
       [](const Game& g) { EXPECT_EQ(g.SecondCard, AmbrellHidden); }},
      {"a seat with nothing to offer is asked and the turn passes on",
       1,
       {{AmbrellOpen, 2}},
       nullptr,
       then({{"offer", 1}, {"offer", 2}}, then(limitsAsked, {{"next limit", 3}})),
       [](const Game& g) {
         EXPECT_EQ(g.CurSeller, 2);
         EXPECT_EQ(g.AucCard, AmbrellOpen);
       }},
      {"a lone double goes round the seats holding a single of its artist",
       1,
       {{AmbrellDouble, 1}, {TuvoHidden, 2}, {AmbrellOpen, 3}},
       nullptr,
       then({{"offer", 1}, {"completion", 3}}, limitsAsked),
       [](const Game& g) {
         EXPECT_EQ(g.CurSeller, 3);
         EXPECT_EQ(g.AucCard, AmbrellDouble);
         EXPECT_EQ(g.SecondCard, AmbrellOpen);
       }},
      {"a lone double declined by all is asked of nobody else",
       1,
       {{AmbrellDouble, 1}, {AmbrellOpen, 3}},
       [](fixture::ScriptedSeats& s) { s.seat[3]->completes = false; },
       {{"offer", 1}, {"completion", 3}},
       [](const Game& g) { EXPECT_EQ(g.GameState, State::HumanMayComplete); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t = tableWith(c.seller, c.hands);
    // A null script leaves the scripted seats' defaults.
    if (c.script) c.script(t.seats);
    HoldAnAuction(*t.g);
    EXPECT_EQ(*t.seats.asked, c.asked);
    c.obeyed(*t.g);
  }
}

TEST(SeatChoices, DorisSellingAsksTheSeatsOnlyForTheirLimits)
{
  Table t = tableWith(HumanSeat, {{AmbrellOpen, HumanSeat}});
  HoldAnAuction(*t.g);
  updateSeatDisplays(*t.g);
  EXPECT_TRUE(t.seats.asked->empty()) << "Doris chooses her card at the window";
  ASSERT_EQ(doubleClickHand(*t.g, 1), InputResult::Handled);
  // Once Doris picks her card, the limits follow, plus Axel's next limit, since he sells after
  // her.
  EXPECT_EQ(*t.seats.asked, (std::vector<Question>{{"limit", 1}, {"limit", 2}, {"limit", 3}, {"next limit", 1}}));
}

// Nothing quietly plays a seat nobody handed over: the first question fails, naming it.
TEST(SeatChoices, AGameWithoutItsSeatsHandedOverFailsNamingTheMissingOne)
{
  // Each seller's offer question is the first one asked, so the fault names the seller.
  const std::pair<int, const char*> cases[] = {
      {1, "the game was handed no player for Axel's seat"},
      {2, "the game was handed no player for Beatrix's seat"},
      {3, "the game was handed no player for Clemens's seat"},
  };
  for (auto [seller, fault] : cases) {
    // A bare game with the outside world and the shipped tables, but no seats handed over.
    Game g;
    handOverScriptedOutside(g);
    loadShippedTables(g, g.network);
    fixture::quieten(g, 1);
    g.CardLoc[AmbrellOpen] = static_cast<Int>(seller);
    g.CurSeller = static_cast<Int>(seller);
    try {
      HoldAnAuction(g);
      ADD_FAILURE() << "no fault for seat " << seller;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), fault);
    }
  }
}

TEST(SeatChoices, AnAnswerTheSeatMayNotGiveFailsNamingIt)
{
  struct Case {
    std::function<void(fixture::ScriptedSeats&)> script;
    const char* fault;
  };
  const Case cases[] = {
      {[](fixture::ScriptedSeats& s) { s.seat[2]->card = TuvoHidden; },
       "Beatrix's player offered card 15, which it does not hold"},
      {[](fixture::ScriptedSeats& s) { s.seat[2]->card = 0; }, "Beatrix's player offered nothing from a hand of cards"},
      {[](fixture::ScriptedSeats& s) { s.seat[1]->limit = 101; },
       "Axel's player named a limit of 101, beyond its money"},
      {[](fixture::ScriptedSeats& s) {
         s.seat[3]->limit = 5;
         s.seat[3]->nextLimit = 6;
       },
       "Clemens's player raised its limit as the next seller"},
  };
  for (const Case& c : cases) {
    // Seat 2 sells AmbrellOpen and seat 3 holds TuvoHidden in every case.
    Table t = tableWith(2, {{AmbrellOpen, 2}, {TuvoHidden, 3}});
    c.script(t.seats);
    try {
      HoldAnAuction(*t.g);
      ADD_FAILURE() << "no fault: " << c.fault;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.fault);
    }
  }
}
