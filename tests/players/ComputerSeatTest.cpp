/*
 * Checks how the computer seats choose a lot and how they play when seated at the window.
 * `laidOut` lays a hand into a fresh game whose generator replays a fixed list of draws, so
 * `chooseComputerLot`'s tie-breaks are set by each case. Whole seeded games are then played with a
 * `ComputerSeat` in the human seat through `playToEnd`, and the dialogs it caused are searched for
 * refusals. A last test puts a double on the table and checks which second card one `step` adds to
 * it.
 */
#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "players/ComputerSeat.h"
#include "players/WindowSeat.h"
#include "rules/Events.h"
#include "rules/Lifecycle.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"

using namespace canvora;

namespace {

using Column = fixture::HandColumn;

// The scripted generator replaces the game's own before the hand is laid out, so every draw the
// choice asks for comes from `draws` in order.
std::unique_ptr<Game> laidOut(const std::vector<Column>& columns, std::vector<double> draws)
{
  auto g = fixture::loadedGame();
  g->random = std::make_unique<fixture::ScriptedRandom>(std::move(draws));
  fixture::layOutHand(*g, columns);
  return g;
}

}  // namespace

TEST(ComputerChoice, BestScoreDoublesAndTheirPartners)
{
  struct Case {
    const char* name;
    std::vector<Column> hand;
    std::vector<double> draws;
    int aucCard, secondCard;
  };
  // Each column pairs a card with its score, as the first case shows: card 15 with score 7 beats 1
  // and 2. In the tie cases, cards 3 and 15 both score 7; a draw of 0.0 takes the first drawn and
  // 0.99 the second. Two draws are listed only where a partnerless double is drawn a second time.
  const Case cases[] = {
      {"the best score", {{3, 1}, {15, 7}, {30, 2}}, {0.0}, 15, 0},
      {"ties: the first drawn", {{3, 7}, {15, 7}, {30, 2}}, {0.0}, 3, 0},
      {"ties: the second drawn", {{3, 7}, {15, 7}, {30, 2}}, {0.99}, 15, 0},
      {"a double takes the highest single of its artist", {{1, 9}, {3, 1}, {10, 2}, {15, 3}}, {0.0}, 1, 10},
      {"a partnerless double loses its score, then the next best", {{13, 9}, {3, 5}}, {0.0}, 3, 0},
      {"a partnerless double drawn again at 0 goes alone", {{13, 9}, {3, 0}}, {0.0, 0.0}, 13, 0},
      {"a negative best double is raised to 0 and goes alone", {{13, -2}, {3, -5}}, {0.0}, 13, 0},
  };
  for (const Case& c : cases) {
    auto g = laidOut(c.hand, c.draws);
    const Offer offer = chooseComputerLot(*g, static_cast<int>(c.hand.size()));
    EXPECT_EQ(offer.card, c.aucCard) << c.name;
    // An expected 0 rather than -1 means the offer must hold a second card of 0 when the lot goes
    // alone, not leave it empty.
    EXPECT_EQ(offer.second.value_or(-1), c.secondCard) << c.name;
  }
}

// The computer seats' player, seated at the window, chooses through the same events as
// Doris's other players: whole games end without a refusal of its amounts.
TEST(ComputerSeat, PlaysDorisSeatThroughTheWindowsEvents)
{
  int bought = 0;
  // The generator is seeded before `NewGame` and each game gets its own seed, so every game can be
  // replayed.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    auto g = fixture::loadedGame();
    handOverComputerSeats(*g);
    g->random->seed(seed);
    NewGame(*g);
    ComputerSeat player;
    ASSERT_TRUE(playToEnd(*g, player)) << "seed " << seed << ", stuck in state " << g->GameState;
    // A message starting "Cannot bid" or "You must be able" would mean the window refused an
    // amount the player gave.
    for (const ShownMessage& m : fixture::dialogsOf(*g).shown)
      EXPECT_FALSE(m.text.starts_with("Cannot bid") || m.text.starts_with("You must be able")) << m.text;
    // The bool adds as 0 or 1, counting lots the human seat bought from another seller. More than
    // 10 over eight games shows the player really buys.
    for (const Purchase& p : g->purchases) bought += p.buyer == HumanSeat && p.seller != HumanSeat;
  }
  EXPECT_GT(bought, 10);
}

// Asked for a second card at the window, it takes the single its own pick would take along:
// the highest-numbered of the double's artist.
TEST(ComputerSeat, AddsItsHighestSingleToADoubleOnTheTable)
{
  constexpr int AmbrellDouble = 1, AmbrellHidden = 3, AmbrellOpen = 10, TuvoHidden = 15;
  auto g = fixture::quietRound(1);
  handOverComputerSeats(*g);
  // All four cards go into the human seat's hand, and that seat is made the seller before the
  // auction starts, so the game waits for the human's pick.
  for (int card : {AmbrellDouble, AmbrellHidden, AmbrellOpen, TuvoHidden}) g->CardLoc[card] = HumanSeat;
  g->CurSeller = HumanSeat;
  HoldAnAuction(*g);
  updateSeatDisplays(*g);
  ASSERT_EQ(doubleClickHand(*g, 1), InputResult::Handled);
  ASSERT_EQ(g->GameState, State::HumanPicksSecond);
  ComputerSeat player;
  // One step answers the second-card question. Of Ambrell's singles (3 and 10) it takes 10, the
  // highest-numbered; Tuvo's 15 is of another artist and is passed over.
  ASSERT_TRUE(step(*g, player));
  EXPECT_EQ(g->AucCard, AmbrellDouble);
  EXPECT_EQ(g->SecondCard, AmbrellOpen);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
}
