// Whole games played through the driver's command language with every kind of answer a
// player gives, then replayed from the written script by the binary, byte for byte.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>

#include "Driver.h"
#include "cli/CliProcess.h"
#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "support/Shown.h"

namespace canvora::cli {
namespace {

struct Coverage {
  int bids = 0, passes = 0, cancels = 0, fixedPrices = 0, refusedPrices = 0, boxRefusals = 0, filtered = 0;
  int ownPairs = 0, completions = 0, declined = 0;
  bool operator==(const Coverage&) const = default;
};

void PrintTo(const Coverage& c, std::ostream* os)
{
  *os << "bids " << c.bids << ", passes " << c.passes << ", cancels " << c.cancels << ", fixed prices " << c.fixedPrices
      << ", refused prices " << c.refusedPrices << ", box refusals " << c.boxRefusals << ", filtered " << c.filtered
      << ", own pairs " << c.ownPairs << ", completions " << c.completions << ", declined " << c.declined;
}

// Hand image of a card of Doris's hand, 0 when she does not hold it.
int slotOf(const Game& g, int card)
{
  int slot = 0;
  for (int n = 1; n <= card; ++n) slot += g.CardLoc[n] == HumanSeat;
  return g.CardLoc[card] == HumanSeat ? slot : 0;
}

// Doris's single of an artist, 0 when she holds none.
int singleOf(const Game& g, int artistNumber)
{
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && artist(n) == artistNumber && !isDoubleCard(n)) return n;
  return 0;
}

// Writes each command into the script and runs it at once, so the script replays the game.
class ScriptedPlayer {
public:
  explicit ScriptedPlayer(std::uint64_t seed)
  {
    command("seed " + std::to_string(seed));
    command("newgame");
  }

  void command(const std::string& line)
  {
    script_ += line + "\n";
    ASSERT_EQ(driver_.execute(line, ++lines_), ExitCode::Ok) << line << ": " << err_.str();
  }

  Game& game() { return driver_.game(); }
  const std::string& script() const { return script_; }
  std::string output() const { return out_.str(); }
  Coverage coverage;

  // One move of the human, chosen by the state; the moves cycle through every kind of answer.
  void move()
  {
    Game& g = game();
    switch (g.GameState) {
      case State::HumanPicks: offer(); break;
      case State::HumanPicksSecond:
        command("answer yes");
        command("click NoSecondCard");
        break;
      case State::HumanMayComplete: {
        const int single = singleOf(g, artist(static_cast<int>(g.AucCard)));
        if (single && soldCount(g)[artist(single)] < 3) {
          command("dblclick " + std::to_string(slotOf(g, single)));
          ++coverage.completions;
        } else {
          command("click NoSecondCard");
          ++coverage.declined;
        }
        break;
      }
      case State::HumanSetsPrice: setPrice(); break;
      case State::AwaitingBid: answerAuction(); break;
      default: command("click BW_confirm"); break;
    }
  }

private:
  void offer()
  {
    Game& g = game();
    for (int n = 1; n <= CardCount; ++n) {
      const int partner = isDoubleCard(n) && g.CardLoc[n] == HumanSeat ? singleOf(g, artist(n)) : 0;
      if (partner && soldCount(g)[artist(n)] < 3) {
        command("dblclick " + std::to_string(slotOf(g, n)));
        command("dblclick " + std::to_string(slotOf(g, partner)));
        ++coverage.ownPairs;
        return;
      }
    }
    int slot = 0;
    int card = 0;
    for (int n = 1; n <= CardCount && !card; ++n)
      if (g.CardLoc[n] == HumanSeat) {
        ++slot;
        if (!isDoubleCard(n) || slot == cardsInHand(g, HumanSeat)) card = n;
      }
    if (soldCount(g)[artist(card)] >= 4) command("answer yes");
    command("dblclick " + std::to_string(slot));
  }

  void setPrice()
  {
    if (coverage.refusedPrices == 0 && game().Money[HumanSeat] < 999) {
      command("type 999");
      command("click BW_confirm");
      ++coverage.refusedPrices;
    }
    const int money = game().Money[HumanSeat];
    command(money >= 1 ? "type 1" : "type 0");
    if (money >= 2) command("key 38");
    command("click BW_confirm");
    ++coverage.fixedPrices;
  }

  // Presses Bid; when the amount is refused, passes instead.
  void bidElsePass()
  {
    command("click BidButton");
    if (!bidStands(game()))
      command("click AW_pass");
    else
      ++coverage.bids;
  }

  void answerAuction()
  {
    Game& g = game();
    if (bidStands(g) || passStands(g)) {
      command("click BW_confirm");
      return;
    }
    switch (moves_++ % 4) {
      case 0:  // bid the lowest amount, think again, then pass
        command("type " + std::to_string(g.MinBid));
        command("click BidButton");
        if (bidStands(g)) {
          command("click BidButton");
          ++coverage.cancels;
        }
        command("click AW_pass");
        ++coverage.passes;
        break;
      case 1:  // a typing slip the box filters, then the lowest amount
        command("type 1a");
        coverage.filtered += fixture::shown(g).BidBox.caption == "1";
        command("type " + std::to_string(g.MinBid));
        command("click bidUP");
        command("click bidDOWN");
        bidElsePass();
        break;
      case 2:  // too much, refused and set to the bound, then bid at the bound
        if (fixture::shown(g).BidBox.enabled) {
          command("type 999");
          command("click BidButton");
          coverage.boxRefusals += !bidStands(g);
        }
        bidElsePass();
        break;
      default:
        command("click AW_pass");
        command("click AW_pass");
        command("click AW_pass");
        ++coverage.passes;
        ++coverage.cancels;
        break;
    }
    command("click BW_confirm");
  }

  std::ostringstream out_, err_;
  Driver driver_{out_, err_};
  std::string script_;
  int lines_ = 0;
  int moves_ = 0;
};

// Each seeded game's end as it is played now: the seats' money, the lots Doris sold to
// another seat and those she bought, and how often each kind of answer was given.
struct Pinned {
  std::uint64_t seed;
  std::array<int, SeatCount + 1> money;
  int lotsSold, lotsBought;
  Coverage moves;
};
// clang-format off
const Pinned PinnedGames[] = {
  //      money of seats 1..4       sold bought  bids pass canc fixd refP boxR filt pair comp decl
  {11, {0, 671, 453, 526, 257},      8,  12,    {20,  21,  20,  2,   1,   10,  10,  2,   1,   1}},
  {12, {0, 639, 540, 541,  80},      6,   9,    {12,  14,  14,  2,   1,   7,   7,   2,   0,   0}},
  {13, {0, 589, 444, 535, 146},      4,  10,    {13,  13,  13,  1,   1,   5,   6,   2,   0,   0}},
  {14, {0, 814, 494, 512, 114},      9,   8,    {13,  16,  15,  1,   1,   8,   7,   1,   0,   0}},
  {15, {0, 679, 517, 445, 220},      9,  13,    {21,  21,  19,  3,   1,   10,  10,  3,   0,   0}},
  {16, {0, 604, 459, 363, 145},      4,   9,    {9,   13,  12,  2,   1,   6,   4,   1,   0,   0}},
  {17, {0, 621, 607, 350, 286},      9,  11,    {14,  16,  13,  3,   1,   7,   6,   1,   0,   0}},
  {18, {0, 683, 588, 550, 130},      5,  13,    {19,  20,  19,  1,   1,   10,  8,   1,   0,   1}},
  {19, {0, 733, 379, 559, 276},      9,  12,    {18,  19,  18,  3,   1,   5,   10,  2,   0,   0}},
  {20, {0, 592, 456, 455, 167},      3,  11,    {15,  15,  15,  2,   1,   6,   6,   1,   0,   0}},
  {21, {0, 767, 556, 554, 130},      9,   8,    {13,  16,  15,  3,   1,   8,   8,   1,   1,   0}},
  {22, {0, 715, 604, 471,  40},      6,  10,    {15,  15,  14,  3,   1,   8,   8,   1,   0,   0}},
  {23, {0, 563, 586, 399, 329},      4,  12,    {16,  17,  17,  2,   1,   7,   6,   4,   0,   0}},
  {24, {0, 430, 509, 589, 311},      6,  11,    {17,  17,  17,  0,   0,   6,   8,   4,   0,   0}},
  {25, {0, 782, 372, 457, 150},      5,  13,    {14,  14,  13,  4,   1,   6,   7,   3,   0,   0}},
  {26, {0, 585, 560, 526,  80},      6,  11,    {17,  17,  16,  1,   1,   9,   9,   4,   0,   0}},
  {27, {0, 425, 732, 580, 143},      8,  10,    {15,  19,  18,  0,   0,   8,   8,   3,   0,   0}},
  {28, {0, 631, 582, 627, 296},      9,  11,    {18,  19,  18,  1,   1,   7,   9,   4,   0,   0}},
  {29, {0, 667, 576, 413, 169},      7,  14,    {17,  17,  17,  1,   1,   6,   8,   2,   0,   1}},
  {30, {0, 647, 498, 489, 164},      4,  11,    {13,  14,  14,  1,   1,   7,   6,   1,   0,   0}},
};
// clang-format on

}  // namespace

TEST(ScriptedGames, FromNewGameToTheHistoryAndReplayedByteForByte)
{
  for (const Pinned& pinned : PinnedGames) {
    const std::uint64_t seed = pinned.seed;
    ScriptedPlayer player(seed);
    for (int moves = 0; player.game().GameState != State::GameOver && moves < 3000; ++moves) {
      player.move();
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(player.game().GameState, State::GameOver) << "seed " << seed;
    player.command("click BW_confirm");
    EXPECT_TRUE(fixture::shown(player.game()).History.visible);
    EXPECT_EQ(fixture::shown(player.game()).BW_confirm.caption, "Hide History");
    player.command("dump");

    const Outcome first = runCli(player.script());
    const Outcome second = runCli(player.script(), true);
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, player.output()) << "seed " << seed;
    EXPECT_EQ(second.out, first.out) << "seed " << seed;

    const Game& g = player.game();
    const Coverage& c = player.coverage;
    // Doris sells a pair only when she offers her own or completes another seat's lone
    // double, and every lot she sells goes to someone: her sales of pairs count both.
    int pairsSold = 0, sold = 0, bought = 0;
    for (const Purchase& p : g.purchases) {
      pairsSold += p.seller == HumanSeat && p.paintings == 2;
      sold += p.seller == HumanSeat && p.buyer != HumanSeat;
      bought += p.buyer == HumanSeat;
    }
    EXPECT_EQ(pairsSold, c.ownPairs + c.completions) << "seed " << seed;
    EXPECT_EQ(c, pinned.moves) << "seed " << seed;
    EXPECT_EQ(sold, pinned.lotsSold) << "seed " << seed;
    EXPECT_EQ(bought, pinned.lotsBought) << "seed " << seed;
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(g.Money[s], pinned.money[s]) << "seed " << seed << ", seat " << s;
  }
}

}  // namespace canvora::cli
