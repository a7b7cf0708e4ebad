#include <gtest/gtest.h>

#include "rules/HandClicks.h"
#include "rules/SetupBoard.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

using Column = fixture::HandColumn;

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
    chooseComputerLot(*g, static_cast<int>(c.hand.size()));
    EXPECT_EQ(g->AucCard, c.aucCard) << c.name;
    EXPECT_EQ(g->SecondCard, c.secondCard) << c.name;
  }
}

TEST(Turn, HumanWithoutCardsPassesTheTurnOn)
{
  auto g = fixture::quietRound(4);
  g->CardLoc[3] = 2;  // only Beatrix holds a card
  g->CurSeller = 4;
  HoldAnAuction(*g);
  EXPECT_EQ(fixture::shown(*g).nameLbl[4].color, Colour::White);
  EXPECT_EQ(g->CurSeller, 2) << "Axel holds nothing either";
  EXPECT_EQ(g->AucCard, 3);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
}

TEST(Turn, FifthPaintingEndsTheRoundWithoutASale)
{
  auto g = fixture::quietRound(2);
  for (int n = 3; n <= 6; ++n) g->CardLoc[n] = 5;  // four Ambrell sold
  g->CardLoc[7] = 1;
  g->CurSeller = 1;
  HoldAnAuction(*g);
  EXPECT_EQ(g->CardLoc[7], Loc::EndedRound);
  EXPECT_EQ(g->GameState, State::RoundValued);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Axel ends the round.");

  auto human = fixture::quietRound(2);
  for (int n = 3; n <= 6; ++n) human->CardLoc[n] = 5;
  human->CardLoc[7] = 4;
  human->CurSeller = 4;
  HoldAnAuction(*human);
  setupboard(*human);
  fixture::dialogsOf(*human).answers = {false};
  myHand_DblClick(*human, 1);
  EXPECT_EQ(human->GameState, State::HumanPicks);
  EXPECT_EQ(human->AucCard, 0);
  EXPECT_EQ(fixture::dialogsOf(*human).shown.at(0).text, "Are you sure you want to end the round?");
  fixture::dialogsOf(*human).answers = {true};
  myHand_DblClick(*human, 1);
  EXPECT_EQ(human->CardLoc[7], Loc::EndedRound);
  EXPECT_EQ(human->GameState, State::RoundValued);
}
