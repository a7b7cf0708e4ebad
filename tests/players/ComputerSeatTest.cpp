#include <gtest/gtest.h>

#include "players/ComputerSeat.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"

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
    const Offer offer = chooseComputerLot(*g, static_cast<int>(c.hand.size()));
    EXPECT_EQ(offer.card, c.aucCard) << c.name;
    EXPECT_EQ(offer.second.value_or(-1), c.secondCard) << c.name;
  }
}
