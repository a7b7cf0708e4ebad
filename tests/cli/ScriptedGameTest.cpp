// Whole games played through the driver's command language with every kind of answer a
// player gives, then replayed from the written script by the binary, byte for byte.

#include <gtest/gtest.h>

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
};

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
    if (g.CardLoc[n] == HumanSeat && artist(n) == artistNumber && typeofauction(n) != 1) return n;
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
      const int partner = typeofauction(n) == 1 && g.CardLoc[n] == HumanSeat ? singleOf(g, artist(n)) : 0;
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
        if (typeofauction(n) != 1 || slot == cardsInHand(g, HumanSeat)) card = n;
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

}  // namespace

TEST(ScriptedGames, FromNewGameToTheHistoryAndReplayedByteForByte)
{
  Coverage total;
  for (std::uint64_t seed = 11; seed <= 30; ++seed) {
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

    const Coverage& c = player.coverage;
    // Doris sells a pair only when she offers her own or completes another seat's lone
    // double, and every lot she sells goes to someone: her sales of pairs count both.
    long pairsSold = 0;
    for (const Purchase& p : player.game().purchases) pairsSold += p.seller == HumanSeat && p.paintings == 2;
    EXPECT_EQ(pairsSold, c.ownPairs + c.completions) << "seed " << seed;

    total.bids += c.bids;
    total.passes += c.passes;
    total.cancels += c.cancels;
    total.fixedPrices += c.fixedPrices;
    total.refusedPrices += c.refusedPrices;
    total.boxRefusals += c.boxRefusals;
    total.filtered += c.filtered;
    total.ownPairs += c.ownPairs;
    total.completions += c.completions;
    total.declined += c.declined;
  }
  EXPECT_GT(total.bids, 0);
  EXPECT_GT(total.passes, 0);
  EXPECT_GT(total.cancels, 0);
  EXPECT_GT(total.fixedPrices, 0);
  EXPECT_GT(total.refusedPrices, 0);
  EXPECT_GT(total.boxRefusals, 0);
  EXPECT_GT(total.filtered, 0);
  EXPECT_GT(total.ownPairs, 0);
  EXPECT_GT(total.completions, 0);
  EXPECT_GT(total.declined, 0);
}

}  // namespace canvora::cli
