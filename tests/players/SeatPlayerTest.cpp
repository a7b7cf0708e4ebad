/*
 * Plays whole games with each named seat player driving the human seat through the step loop, and
 * checks the game's consistency after every step. playGame seeds the game and the player
 * separately, so a pair of seeds fixes one game. Its observer receives a copy of the record from
 * before each step and the live game after it, which is how the passive and random tests inspect
 * single decisions. The value and window-seat tests instead build one auction by hand from a
 * fixture, run one or two steps, and read the purchase, the card offered or the log of questions
 * asked. The counts in the expectations are pinned to these seeded runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/Consistency.h"
#include "model/Counts.h"
#include "players/ComputerSeat.h"
#include "players/HandActions.h"
#include "players/ValuePlayer.h"
#include "players/WindowSeat.h"
#include "rules/Bidding.h"
#include "rules/Lifecycle.h"
#include "rules/LotOnOffer.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Card numbers that the window-seat cases put straight into hands. The questions each case expects
// to be asked (a second card for the double, a price for the fixed one) rely on each card having
// the kind its name gives.
constexpr int AmbrellDouble = 1, AmbrellHidden = 3, AmbrellFixed = 5, AmbrellOpen = 10;

using Observer = std::function<void(const GameRecord& before, Game& after)>;

// One whole game of `name` in seat 4 from the game's seed and the player's seed, the state
// checked after every step; `observe` sees the record before each step and the game after.
std::unique_ptr<Game> playGame(std::string_view name, std::uint64_t seed, std::uint64_t playerSeed,
                               const Observer& observe = {})
{
  auto g = fixture::loadedGame();
  // Computer seats are handed over before seeding and dealing, so every seat's player exists when
  // NewGame starts the first turn.
  handOverComputerSeats(*g);
  auto player = makeSeatPlayer(name);
  // The game's generator and the player's are seeded apart, so one deal can be replayed under
  // another player seed. Both are seeded before NewGame deals.
  g->random->seed(seed);
  player->newGame(playerSeed);
  NewGame(*g);
  // The 5000-step cap turns a game that never ends into a failure at the GameOver check below,
  // rather than a hang.
  for (int step = 0; g->GameState != State::GameOver && step < 5000; ++step) {
    // A full copy is taken before the step so the observer can compare money and state across it.
    const GameRecord before = *g;
    EXPECT_TRUE(canvora::step(*g, *player))
        << name << " seed " << seed << ", stuck in state " << g->GameState << ": " << fixture::shown(*g).status.caption;
    // HasFailure covers the whole current test, so once any earlier seed has failed, each later
    // game stops after its first step.
    if (::testing::Test::HasFailure()) break;
    // An empty string from consistencyFault means the state passed every check.
    EXPECT_EQ(consistencyFault(*g), "") << name << " seed " << seed << " after step " << step;
    if (observe) observe(before, *g);
  }
  EXPECT_EQ(g->GameState, State::GameOver) << name << " seed " << seed;
  return g;
}

// True when any dialog shown during the game opens with one of the refusal texts, meaning an
// answer of the player was rejected by the bid controls.
bool refused(Game& g)
{
  for (const ShownMessage& m : fixture::dialogsOf(g).shown)
    if (m.text.starts_with("Cannot bid") || m.text.starts_with("You must be able")) return true;
  return false;
}

// Returns the lowest card number, scanning 1..CardCount, that has the given artist and auction
// kind. Returns 0 when no card matches.
int firstCard(int artistNumber, AuctionKind kind)
{
  for (int n = 1; n <= CardCount; ++n)
    if (artist(n) == artistNumber && auctionKindOf(n) == kind) return n;
  return 0;
}

}  // namespace

TEST(SeatPlayers, EveryPlayerPlaysWholeGamesThroughTheHandlersWithoutARefusal)
{
  for (std::string_view name : SeatPlayerNames)
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // The player's seed is 31 times the game's seed, so the two seeds differ in every run.
      auto g = playGame(name, seed, seed * 31);
      // Aborts the whole test at the first broken game, so one fault is not repeated for every
      // later name and seed.
      ASSERT_FALSE(::testing::Test::HasFailure());
      // History lines end in CRLF, so this finds a logged heading for the fourth round.
      EXPECT_NE(fixture::shown(*g).History.caption.find("Round 4\r\n"), std::string::npos) << name;
      EXPECT_FALSE(refused(*g)) << name << " seed " << seed << " met a refusal";
    }
  // An unknown name yields no player instead of throwing.
  EXPECT_EQ(makeSeatPlayer("ladder"), nullptr);
}

TEST(SeatPlayers, AnyPlayerSitsInAnyComputerSeatForWholeGames)
{
  std::vector<std::string_view> names(SeatPlayerNames.begin(), SeatPlayerNames.end());
  // The search player is not among SeatPlayerNames, so it is appended here to be tried in every
  // computer seat too.
  names.push_back(SearchPlayerName);
  for (std::string_view name : names)
    for (int seat = 1; seat < HumanSeat; ++seat) {
      auto g = fixture::loadedGame();
      handOverComputerSeats(*g);
      // Playouts, candidates and threads are kept small so the search player's whole games stay
      // quick.
      auto player = makeSeatPlayer(name, {.playouts = 1, .candidates = 3, .threads = 2});
      player->newGame(static_cast<std::uint64_t>(seat));
      // The named player takes over one computer seat, while the autopilot below answers for the
      // human seat.
      handOverSeat(*g, seat, std::move(player));
      g->random->seed(static_cast<std::uint64_t>(seat) * 5);
      NewGame(*g);
      auto autopilot = makeSeatPlayer("autopilot");
      for (int step = 0; g->GameState != State::GameOver && step < 5000; ++step) {
        ASSERT_TRUE(canvora::step(*g, *autopilot)) << name << " in seat " << seat;
        ASSERT_EQ(consistencyFault(*g), "") << name << " in seat " << seat << " after step " << step;
      }
      EXPECT_EQ(g->GameState, State::GameOver) << name << " in seat " << seat;
    }
  // The human seat cannot be handed to a seat player: handOverSeat throws logic_error.
  EXPECT_THROW(handOverSeat(*fixture::loadedGame(), HumanSeat, makeSeatPlayer("value")), std::logic_error);
}

TEST(SeatPlayers, AGameReplaysFromItsSeeds)
{
  for (std::string_view name : SeatPlayerNames) {
    // Two runs with identical seeds must produce identical history and final money for every
    // player.
    auto a = playGame(name, 7, 99), b = playGame(name, 7, 99);
    EXPECT_EQ(fixture::shown(*a).History.caption, fixture::shown(*b).History.caption) << name;
    EXPECT_EQ(a->Money, b->Money) << name;
  }
  // The random player's seed is its own: another seed plays another game on the same deal.
  struct Case {
    std::uint64_t seed, playerSeed;
    std::array<int, 5> money;
    std::size_t lots;
  };
  // Index 0 of each money array is unused, because seats run from 1 to SeatCount. lots is the
  // number of purchases made in the game.
  const Case cases[] = {
      {1, 1, {0, 604, 582, 425, 141}, 45}, {1, 2, {0, 587, 494, 657, 322}, 39}, {2, 1, {0, 681, 415, 558, 218}, 45},
      {2, 2, {0, 583, 361, 453, 103}, 45}, {3, 1, {0, 543, 701, 411, 230}, 36}, {3, 2, {0, 608, 614, 392, 171}, 38},
      {4, 1, {0, 593, 402, 578, 250}, 40}, {4, 2, {0, 563, 497, 477, 269}, 41},
  };
  for (const Case& c : cases) {
    auto g = playGame("random", c.seed, c.playerSeed);
    for (int s = 1; s <= SeatCount; ++s)
      EXPECT_EQ(g->Money[s], c.money[s]) << "seed " << c.seed << ", player's seed " << c.playerSeed << ", seat " << s;
    EXPECT_EQ(g->purchases.size(), c.lots) << "seed " << c.seed << ", player's seed " << c.playerSeed;
  }
}

TEST(PassivePlayer, NeverPaysOffersItsLeastValuedCardAndPricesAtTheMinimum)
{
  int offers = 0, prices = 0;
  // Player seed 0 is passed for every game, so only the deal varies across the 15 seeds.
  for (std::uint64_t seed = 1; seed <= 15; ++seed)
    playGame("passive", seed, 0, [&](const GameRecord& before, Game& g) {
      // The human's money may rise from a sale but must never drop across any step.
      EXPECT_GE(g.Money[HumanSeat], before.Money[HumanSeat]) << "seed " << seed << ": Doris paid";
      if (before.GameState == State::HumanSetsPrice) {
        ++prices;
        // The status caption after the human sets a price must show a price of 0.
        EXPECT_NE(fixture::shown(g).status.caption.find(" for 0"), std::string::npos)
            << fixture::shown(g).status.caption;
      }
      if (before.GameState != State::HumanPicks) return;
      ++offers;
      // The evaluator's scores of the hand Doris chose from.
      Game scoring;
      static_cast<GameRecord&>(scoring) = before;
      scoring.network = g.network;
      // n is the number of cards scored: columns 1..n of handScores hold each card and its score.
      const int n = SetUpHand(scoring, HumanSeat, 0);
      float lowest = scoring.handScores[HandRow::Score][1], chosen = 0;
      for (int k = 1; k <= n; ++k) {
        lowest = std::min(lowest, scoring.handScores[HandRow::Score][k]);
        if (scoring.handScores[HandRow::Card][k] == g.AucCard) chosen = scoring.handScores[HandRow::Score][k];
      }
      // Exact float equality holds because both values are read from the same table. If two cards
      // tie for lowest, offering either one passes.
      EXPECT_EQ(chosen, lowest) << "seed " << seed << ": offered card " << g.AucCard;
    });
  // 171 offers and 25 prices in total over seeds 1 to 15 with this player.
  EXPECT_EQ(offers, 171);
  EXPECT_EQ(prices, 25);
}

TEST(RandomPlayer, TakesEveryKindOfActionWithinTheBounds)
{
  std::set<int> prices, slots;
  int bought = 0, passed = 0, yes = 0, no = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    auto g = playGame("random", seed, seed, [&](const GameRecord& before, Game& after) {
      // Records which hand position, counted before the pick, the offered card came from.
      if (before.GameState == State::HumanPicks && after.AucCard) slots.insert(slotOf(before, after.AucCard));
      if (before.GameState != State::AwaitingBid) return;
      // During an awaiting-bid step, a drop in the human's money means a purchase, and the drop
      // itself is the price paid.
      if (after.Money[HumanSeat] < before.Money[HumanSeat]) {
        ++bought;
        prices.insert(before.Money[HumanSeat] - after.Money[HumanSeat]);
      } else {
        ++passed;
      }
    });
    EXPECT_FALSE(refused(*g)) << "seed " << seed;
    for (const ShownMessage& m : fixture::dialogsOf(*g).shown)
      if (m.yesNo) (*m.answer ? yes : no) += 1;
  }
  EXPECT_EQ(yes, 33);
  EXPECT_EQ(no, 28);
  EXPECT_EQ(bought, 257);
  EXPECT_EQ(passed, 493);
  // Amounts spread from 1 to 128 and cards taken from every hand image up to the eleventh.
  EXPECT_EQ(prices.size(), 77u);
  // The smallest and largest prices paid, compared as one pair.
  EXPECT_EQ(std::pair(*prices.begin(), *prices.rbegin()), std::pair(1, 128));
  EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(ValuePlayer, ForeseesThePayoutFromThePlaceAndTheRunningTotal)
{
  struct Case {
    const char* what;
    int round;
    // Paintings already sold this round per artist, with index 0 unused. added is the number of
    // paintings the sale in question adds for artistNumber.
    std::array<int, 6> sold;
    int artistNumber, added;
    double payout;
  };
  // Worked example for the second case: the leader has 4 of 5 sold, so third place's 10 weighs 4/5
  // and the even-chance value 0.6 × 20 = 12 weighs 1/5, giving 8 + 2.4 = 10.4. When added brings
  // an artist to five, the round ends and the full place value counts.
  const Case cases[] = {
      {"the fifth painting of the leader ends round 1", 1, {0, 4, 2, 1, 0, 0}, 1, 1, 30},
      {"third place four fifths into the round", 1, {0, 4, 2, 1, 0, 0}, 3, 0, 0.8 * 10 + 0.2 * 12},
      {"a double ending the round", 1, {0, 1, 2, 3, 0, 0}, 3, 2, 30},
      {"fourth place four fifths into the round", 1, {0, 4, 2, 2, 0, 0}, 4, 0, 0.8 * 0 + 0.2 * 0.6 * 20},
      {"nothing sold: one fifth of the place, four fifths of an even chance", 1, {}, 2, 1, 0.2 * 30 + 0.8 * 12},
      {"the running total is added", 2, {0, 5, 0, 0, 0, 0}, 1, 0, 30 + 30},
  };
  for (const Case& c : cases) {
    auto g = fixture::quietRound(c.round);
    // Only the round-2 case gives artist 1 a running total of 30. The other cases leave it at
    // zero.
    if (c.round == 2) g->ArtValue[1][1] = 30;
    // A small tolerance absorbs floating-point rounding of the fifths.
    EXPECT_NEAR(foreseenPayout(*g, c.sold, c.artistNumber, c.added), c.payout, 1e-9) << c.what;
  }
}

// A hidden Ambrell offered by Axel, whom nobody else outbids: Doris's sealed bid is her whole
// limit, and she pays it. The limit, worked by hand: three quarters of the payout foreseen
// (first place 30, second 20, third 10, plus the running total; blended with an even chance,
// 0.6 x (total + 20), by the fifths the leader has sold), rounded down, within her money and
// the box's 30.
TEST(ValuePlayer, PaysNoMoreThanItsShareOfTheForeseenPayout)
{
  constexpr int HiddenAmbrell = 3;
  struct Case {
    const char* what;
    int round, runningTotal;
    std::array<int, 6> sold;  // paintings of each artist bought by Beatrix this round
    int money;
    int paid;  // 0: she passes
  };
  const Case cases[] = {
      {"nothing sold: 3/4 of (30/5 + 4/5 of 12) = 11.7", 1, 0, {}, 100, 11},
      {"first on the tie with Tuvo at three: 3/4 of (3/5 of 30 + 2/5 of 12) = 17.1", 1, 0, {0, 2, 3}, 100, 17},
      {"the same with 9 left", 1, 0, {0, 2, 3}, 9, 9},
      {"fourth: 3/4 of 2/5 of 12 = 3.6", 1, 0, {0, 0, 3, 3, 2}, 100, 3},
      {"30 earned in round 1: 3/4 of (60/5 + 4/5 of 30) = 27", 2, 30, {}, 100, 27},
      {"3/4 of (4/5 of 60 + 30/5) = 40.5 is more than the box takes", 2, 30, {0, 3}, 100, 30},
      {"no money: a pass", 1, 0, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = fixture::loadedGame();
    // Card 3 goes up for auction with seat 1 as the seller.
    fixture::putLotUp(*g, HiddenAmbrell, 1);
    g->Round = static_cast<Int>(c.round);
    g->ArtValue[1][1] = static_cast<Int>(c.runningTotal);
    g->Money[HumanSeat] = static_cast<Int>(c.money);
    std::array<int, 6> left = c.sold;
    // Walking down from the highest card number and skipping the lot on offer, each artist's count
    // of cards is given to seat 2 as bought, until that artist's count from the case is used up.
    for (int n = CardCount; n >= 1; --n)
      if (n != HiddenAmbrell && left[artist(n)] > 0) g->CardLoc[n] = Loc::boughtBy(2), --left[artist(n)];
    openBidding(*g);
    ASSERT_EQ(g->GameState, State::AwaitingBid);
    // One step runs the value player's sealed bid, and the other seats' answers settle the lot.
    ASSERT_TRUE(canvora::step(*g, *makeSeatPlayer("value")));
    ASSERT_EQ(g->purchases.size(), 1u);
    const Purchase& p = g->purchases.back();
    // A pass is shown by someone other than the human buying the lot.
    if (c.paid == 0) {
      EXPECT_NE(p.buyer, HumanSeat);
      continue;
    }
    EXPECT_EQ(p.buyer, HumanSeat);
    EXPECT_EQ(p.price, c.paid);
    EXPECT_EQ(g->Money[HumanSeat], c.money - c.paid);
  }
}

TEST(ValuePlayer, OffersTheArtistOfThePaintingsItBought)
{
  // Doris bought two Marisels and Axel two Ambrells; a Marisel on offer lifts her two into
  // first place, an Ambrell would only push them down.
  auto g = fixture::quietRound(1);
  handOverComputerSeats(*g);
  // Artist 1 and artist 3 open cards: the two cards the human must choose between.
  const int ambrell = firstCard(1, AuctionKind::Open), marisel = firstCard(3, AuctionKind::Open);
  int boughtMarisel = 0, boughtAmbrell = 0;
  for (int n = 1; n <= CardCount; ++n) {
    if (n == ambrell || n == marisel) continue;
    // Doubles are skipped so that each card given counts as a single painting.
    if (artist(n) == 3 && !isDoubleCard(n) && boughtMarisel < 2) g->CardLoc[n] = 8, ++boughtMarisel;
    if (artist(n) == 1 && !isDoubleCard(n) && boughtAmbrell < 2) g->CardLoc[n] = 5, ++boughtAmbrell;
  }
  // Both candidates go to the human's hand, and the human is made the seller, so HoldAnAuction
  // stops in HumanPicks.
  g->CardLoc[ambrell] = g->CardLoc[marisel] = HumanSeat;
  g->CurSeller = HumanSeat;
  HoldAnAuction(*g);
  updateSeatDisplays(*g);
  ASSERT_EQ(g->GameState, State::HumanPicks);
  ASSERT_TRUE(step(*g, *makeSeatPlayer("value")));
  EXPECT_EQ(g->AucCard, marisel);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
}

// The step loop asks Doris's player for the choice the state waits for, and nothing else,
// and carries its answer out through the events; the seats at the table are asked what the
// rules need after it. One log holds the questions of all four seats.
TEST(WindowSeat, AsksThePlayerTheChoiceTheStateWaitsForAndCarriesItOut)
{
  using fixture::Question;
  struct Case {
    const char* name;
    int seller;
    std::vector<std::pair<int, Int>> hands;
    std::function<void(fixture::ScriptedSeats&, fixture::ScriptedSeat&)> script;
    int steps;
    std::vector<Question> asked;
    std::function<void(const Game&)> obeyed;
  };
  // The questions the other seats are asked once a card is up for auction: three bid limits, then
  // one next seller's limit.
  const std::vector<Question> tableAsked = {{"limit", 1}, {"limit", 2}, {"limit", 3}, {"next limit", 1}};
  // Concatenates two question lists, keeping their order.
  const auto then = [](std::vector<Question> first, const std::vector<Question>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const Case cases[] = {
      {"her turn to sell: her card, then the seats' limits",
       HumanSeat,
       {{AmbrellOpen, HumanSeat}},
       nullptr,
       1,
       then({{"offer", 4}}, tableAsked),
       [](const Game& g) {
         EXPECT_EQ(g.AucCard, AmbrellOpen);
         EXPECT_EQ(g.GameState, State::AwaitingBid);
       }},
      {"her double offered without its single: she is asked for one",
       HumanSeat,
       {{AmbrellDouble, HumanSeat}, {AmbrellHidden, HumanSeat}},
       [](fixture::ScriptedSeats&, fixture::ScriptedSeat& doris) { doris.secondLeftOpen = true; },
       1,
       then({{"offer", 4}, {"second", 4}}, tableAsked),
       [](const Game& g) { EXPECT_EQ(g.SecondCard, AmbrellHidden); }},
      {"a double taken back is offered again on the next step",
       HumanSeat,
       {{AmbrellDouble, HumanSeat}, {AmbrellHidden, HumanSeat}},
       [](fixture::ScriptedSeats&, fixture::ScriptedSeat& doris) {
         doris.secondLeftOpen = true;
         doris.takeBacks = 1;
       },
       2,
       then({{"offer", 4}, {"second", 4}, {"offer", 4}, {"second", 4}}, tableAsked),
       [](const Game& g) { EXPECT_EQ(g.SecondCard, AmbrellHidden); }},
      {"a card that ends the round raises a question she answers",
       HumanSeat,
       {{AmbrellOpen, HumanSeat}, {3, 5}, {4, 5}, {5, 6}, {6, 7}},
       nullptr,
       1,
       {{"offer", 4}, {"yes/no", 4}},
       [](const Game& g) {
         // Answering no to the round-ending question leaves no card offered and returns to the
         // pick.
         EXPECT_EQ(g.AucCard, 0) << "No keeps the card in her hand";
         EXPECT_EQ(g.GameState, State::HumanPicks);
       }},
      {"her fixed price, taken by the first seat whose limit reaches it",
       HumanSeat,
       {{AmbrellFixed, HumanSeat}},
       [](fixture::ScriptedSeats& seats, fixture::ScriptedSeat& doris) {
         doris.price = 9;
         // Seats 2 and 3 can both pay 9; seat 2 is expected to buy because it is asked first.
         seats.seat[2]->limit = seats.seat[3]->limit = 9;
       },
       2,
       then(then({{"offer", 4}}, tableAsked), {{"price", 4}}),
       [](const Game& g) {
         ASSERT_EQ(g.purchases.size(), 1u);
         EXPECT_EQ(g.purchases[0].buyer, 2);
         EXPECT_EQ(g.purchases[0].price, 9);
       }},
      {"an auction waits for her bid",
       1,
       {{AmbrellOpen, 1}},
       [](fixture::ScriptedSeats&, fixture::ScriptedSeat& doris) {
         // No amount given, only a yes: the lowest bid, 1, is taken.
         doris.bid = {std::nullopt, true};
       },
       1,
       {{"bid", 4}},
       [](const Game& g) {
         ASSERT_EQ(g.purchases.size(), 1u);
         EXPECT_EQ(g.purchases[0].buyer, HumanSeat);
         EXPECT_EQ(g.purchases[0].price, 1) << "the lowest bid the box showed";
       }},
      {"another seat's lone double waits for her single",
       1,
       {{AmbrellDouble, 1}, {AmbrellHidden, HumanSeat}},
       nullptr,
       1,
       then({{"completion", 4}}, tableAsked),
       [](const Game& g) {
         EXPECT_EQ(g.CurSeller, HumanSeat);
         EXPECT_EQ(g.SecondCard, AmbrellHidden);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = fixture::quietRound(1);
    // The scripted seats and the human's scripted player share one question log, so the order
    // across all four seats is checked.
    fixture::ScriptedSeats seats = fixture::handOverScriptedSeats(*g);
    fixture::ScriptedSeat doris(seats.asked);
    for (auto [card, code] : c.hands) g->CardLoc[card] = code;
    g->CurSeller = static_cast<Int>(c.seller);
    if (c.script) c.script(seats, doris);
    HoldAnAuction(*g);
    updateSeatDisplays(*g);
    // Clears the log so that only the questions asked during the steps below are compared.
    seats.asked->clear();
    for (int s = 0; s < c.steps; ++s) ASSERT_TRUE(canvora::step(*g, doris)) << "step " << s;
    EXPECT_EQ(*seats.asked, c.asked);
    c.obeyed(*g);
  }
}
