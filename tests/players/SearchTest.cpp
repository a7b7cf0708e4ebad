/*
 * Tests that `SearchPlayer` judges a decision without changing the game, sees only what its seat
 * can see, and chooses the same on one thread or two. `Trace` snapshots everything a search could
 * touch, so a snapshot taken before `judge` must equal one taken after. `scrambleHidden` changes
 * only what the deciding seat cannot see, so judging the true and the scrambled game must give the
 * same moves, margins and best move. `dealForSeat` is checked the same way for another seat, and
 * whole games are played with the search in the human seat under `consistencyFault`.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/Consistency.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/HeadlessGame.h"
#include "players/ReplaySeats.h"
#include "players/SearchPlayer.h"
#include "players/WindowSeat.h"
#include "rules/Lifecycle.h"
#include "rules/UnseenCards.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

// A small budget: the tests weigh what a search touches and sees, not how well it plays.
const SearchOptions Small{.playouts = 3, .candidates = 4, .threads = 2};

// A headless game seeded before `NewGame`, so the same seed always gives the same deal.
std::unique_ptr<Game> newGame(std::uint64_t seed)
{
  auto g = headlessGame();
  g->random->seed(seed);
  NewGame(*g);
  return g;
}

// Everything a search could touch: the record, the log, the purchases, the generator, the boxes shown.
struct Trace {
  GameRecord record;
  AuctionLog log;
  std::vector<Purchase> purchases;
  std::optional<std::uint64_t> random;
  std::size_t shown;
  PlayTally tally;

  // The `const_cast` is there only because `dialogsOf` takes a non-const game; only the count of
  // shown boxes is read.
  explicit Trace(const Game& g)
      : record(g),
        log(g.auctionLog),
        purchases(g.purchases),
        random(g.random->state()),
        shown(fixture::dialogsOf(const_cast<Game&>(g)).shown.size()),
        tally(g.tally)
  {
  }
  // Of the tally, only the network evaluations are compared; a search that ran the game's own
  // network would raise that count.
  void expectSame(const Trace& o, const std::string& where) const
  {
    EXPECT_TRUE(record == o.record) << where;
    EXPECT_EQ(log, o.log) << where;
    EXPECT_EQ(purchases, o.purchases) << where;
    EXPECT_EQ(random, o.random) << where;
    EXPECT_EQ(shown, o.shown) << where;
    EXPECT_EQ(tally.networkEvaluations, o.tally.networkEvaluations) << where;
  }
};

// The decision's unseen cards moved round among their places (counts kept), the other seats'
// limits and the scratch tables scribbled over: what Doris cannot see, changed.
void scrambleHidden(Game& g, int seat = HumanSeat)
{
  // Only cards `isUnseen` reports for `seat` are moved.
  std::vector<int> unseen;
  for (int n = 1; n <= CardCount; ++n)
    if (isUnseen(g, seat, n)) unseen.push_back(n);
  std::vector<Int> places;
  for (int n : unseen) places.push_back(g.CardLoc[n]);
  // Rotating the places by a third of their count keeps every place's count while moving cards
  // among them. For example, 6 unseen cards are shifted by 2.
  std::rotate(places.begin(), places.begin() + static_cast<long>(places.size() / 3), places.end());
  for (std::size_t k = 0; k < unseen.size(); ++k) g.CardLoc[unseen[k]] = places[k];
  for (int other = 1; other <= SeatCount; ++other)
    if (other != seat) g.Bids[other] = static_cast<Int>(g.Bids[other] + 7 * other);
  // One entry of each scratch table the computer seats use is overwritten, so a search that read
  // them would answer differently.
  g.networkCells[NetworkCellCount] = 0.77f;
  g.handScores[7][1] = 123.0f;
}

// The margin sums in move order, so two judgements can be compared move by move.
std::vector<long> margins(const Judgement& j)
{
  std::vector<long> sums;
  for (const Judged& m : j.moves) sums.push_back(m.marginSum);
  return sums;
}

}  // namespace

TEST(Search, NeverChangesTheGameItWeighsAndEverySeatPlaysOnAlike)
{
  // The seed loop runs until all four decision kinds have been judged: always through seed 4 and
  // never past seed 19.
  const std::set<int> allKinds{State::HumanPicks, State::HumanSetsPrice, State::AwaitingBid, State::HumanMayComplete};
  std::set<int> kinds;
  for (std::uint64_t seed = 3; seed < 20 && (seed < 5 || kinds != allKinds); ++seed) {
    auto searched = newGame(seed), plain = newGame(seed);
    SearchPlayer search(Small);
    search.newGame(seed);
    Autopilot autopilot;
    for (int step = 0; searched->turnState() != TurnState::GameOver && step < 2000; ++step) {
      // Each decision the human seat faces is judged on the live game, and its trace before and
      // after must match.
      if (dorisDecides(*searched)) {
        const Trace before(*searched);
        const Judgement j = search.judge(*searched);
        ASSERT_FALSE(j.moves.empty());
        before.expectSame(Trace(*searched),
                          "seed " + std::to_string(seed) + ", state " + std::to_string(searched->GameState));
        kinds.insert(searched->GameState);
      }
      // Both games are stepped by the same autopilot, and after every step the searched game must
      // still equal the plain one, so judging left nothing behind that changes later play.
      ASSERT_TRUE(canvora::step(*searched, autopilot));
      ASSERT_TRUE(canvora::step(*plain, autopilot));
      ASSERT_TRUE(static_cast<const GameRecord&>(*searched) == *plain) << "seed " << seed << " step " << step;
    }
    EXPECT_EQ(searched->auctionLog, plain->auctionLog);
    EXPECT_EQ(searched->GameState, State::GameOver);
  }
  EXPECT_EQ(kinds, allKinds);
}

TEST(Search, SeesNothingItsSeatCannotAndChoosesAlikeOnAnyThreads)
{
  int compared = 0;
  for (std::uint64_t seed : {5u, 8u}) {
    auto g = newGame(seed);
    Autopilot autopilot;
    for (int step = 0; g->turnState() != TurnState::GameOver && step < 2000; ++step) {
      // Every third of the human seat's decisions is compared. Record, log and purchases are
      // copied before scrambling, and the `ASSERT_FALSE` confirms the scramble changed something.
      if (dorisDecides(*g) && step % 3 == 0) {
        auto scrambled = headlessGame();
        static_cast<GameRecord&>(*scrambled) = *g;
        scrambled->auctionLog = g->auctionLog;
        scrambled->purchases = g->purchases;
        scrambleHidden(*scrambled);
        ASSERT_FALSE(static_cast<const GameRecord&>(*scrambled) == *g);
        // `one` searches on two threads and the true game, `other` on one thread and the scrambled
        // game. Equal results show that neither the thread count nor hidden facts sway the choice.
        SearchPlayer one(Small),
            other(SearchOptions{.playouts = Small.playouts, .candidates = Small.candidates, .threads = 1});
        one.newGame(seed);
        other.newGame(seed);
        const Judgement a = one.judge(*g), b = other.judge(*scrambled);
        ASSERT_EQ(a.moves.size(), b.moves.size()) << "state " << g->GameState;
        for (std::size_t k = 0; k < a.moves.size(); ++k) EXPECT_TRUE(a.moves[k].move == b.moves[k].move);
        EXPECT_EQ(margins(a), margins(b)) << "seed " << seed << " state " << g->GameState;
        EXPECT_EQ(a.best, b.best);
        ++compared;
      }
      ASSERT_TRUE(canvora::step(*g, autopilot));
    }
  }
  EXPECT_GT(compared, 10);
}

TEST(Search, ASeatsLookAheadDealsFromWhatItSeesAlone)
{
  // Seed 7 is played on until bidding is awaited, so the cases below start from a live auction.
  auto g = newGame(7);
  Autopilot autopilot;
  while (g->turnState() != TurnState::AwaitingBid) ASSERT_TRUE(canvora::step(*g, autopilot));
  const int seat = 2;
  struct Case {
    SeatCall call;
    std::vector<SeatAnswer> before;  // the answers the handler took before the seat's question
  };
  const std::vector<Case> cases = {
      {SeatCall::Limit, {{.seat = 1, .call = SeatCall::Limit, .amount = 30}}},
      {SeatCall::FixedPrice,
       {{.seat = 2, .call = SeatCall::Offer},
        {.seat = 1, .call = SeatCall::Limit, .amount = 40},
        {.seat = 3, .call = SeatCall::Limit, .amount = 50}}},
      {SeatCall::Offer, {}},
  };
  for (const Case& c : cases) {
    auto seen = headlessGame(), scrambled = headlessGame();
    // Both copies take only the record. The scrambled one differs solely in what seat 2 cannot
    // see.
    for (Game* copy : {seen.get(), scrambled.get()}) static_cast<GameRecord&>(*copy) = *g;
    scrambleHidden(*scrambled, seat);
    ASSERT_FALSE(static_cast<const GameRecord&>(*scrambled) == *seen);
    for (Game* copy : {seen.get(), scrambled.get()}) {
      // Both copies get seed 99, so the dealt cards, bids and generator state can match only if
      // dealing reads nothing but what seat 2 sees.
      copy->random->seed(99);
      dealForSeat(*copy, seat, c.call, c.before);
    }
    const std::string where = "call " + std::to_string(static_cast<int>(c.call));
    EXPECT_EQ(seen->CardLoc, scrambled->CardLoc) << where;
    EXPECT_EQ(seen->Bids, scrambled->Bids) << where;
    EXPECT_EQ(seen->random->state(), scrambled->random->state()) << where;
    // The deal must have moved some card away from the true game. The loop below then requires
    // every card seat 2 held to stay with it.
    EXPECT_NE(seen->CardLoc, g->CardLoc) << where;
    for (int n = 1; n <= CardCount; ++n) {
      if (g->CardLoc[n] == seat) {
        EXPECT_EQ(seen->CardLoc[n], seat) << where << ", card " << n;
      }
    }
  }
}

TEST(Search, PlaysWholeGamesInDorissSeatWithoutAFault)
{
  for (std::uint64_t seed : {2u, 9u}) {
    auto g = newGame(seed);
    // The player is made by name through `makeSeatPlayer`, and every step must leave the game free
    // of consistency faults.
    auto player = makeSeatPlayer(SearchPlayerName, Small);
    ASSERT_NE(player, nullptr);
    player->newGame(seed);
    for (int step = 0; g->turnState() != TurnState::GameOver && step < 2000; ++step) {
      ASSERT_TRUE(canvora::step(*g, *player)) << "seed " << seed << " state " << g->GameState;
      ASSERT_EQ(consistencyFault(*g), "") << "seed " << seed << " step " << step;
    }
    EXPECT_EQ(g->GameState, State::GameOver);
  }
}
