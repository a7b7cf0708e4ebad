/*
 * Checks that dealUnseenAfresh redeals only the cards the given seat cannot see. It keeps how many
 * cards each place holds, and the result must not depend on how the unseen cards were arranged
 * before.
 */
#include <gtest/gtest.h>

#include <map>

#include "rules/UnseenCards.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

// Counts the cards at each location code, so that two deals can be compared place by place.
std::map<int, int> countsByPlace(const GameRecord& r)
{
  std::map<int, int> counts;
  for (int n = 1; n <= CardCount; ++n) ++counts[r.CardLoc[n]];
  return counts;
}

}  // namespace

TEST(UnseenCards, ADealAfreshKeepsEachPlacesCountAndWhatTheSeatSeesAndForgetsTheOldArrangement)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g, 4);
  // Seen: the seat's own hand, a bought card, the lot on offer held by its seller.
  const int bought = 20, lot = 33;
  g->CardLoc[bought] = Loc::boughtBy(2);
  g->CardLoc[lot] = 1;
  g->AucCard = lot;
  const GameRecord before = *g;

  GameRecord rearranged = before;
  std::vector<int> unseen;
  for (int n = 1; n <= CardCount; ++n)
    if (isUnseen(before, HumanSeat, n)) unseen.push_back(n);
  ASSERT_GT(unseen.size(), 40u);
  // Rotates the unseen cards' locations by five positions. This changes which card is where but
  // keeps each place's count, so a seeded redeal must give the same result as from the original
  // arrangement.
  for (std::size_t k = 0; k < unseen.size(); ++k)
    rearranged.CardLoc[unseen[k]] = before.CardLoc[unseen[(k + 5) % unseen.size()]];

  GameRecord dealt = before;
  SeededRandom random(77), again(77);
  dealUnseenAfresh(dealt, HumanSeat, random);
  dealUnseenAfresh(rearranged, HumanSeat, again);
  // Both redeals use the same seed, so equal results show that only the counts per place and the
  // seen cards feed the new deal.
  EXPECT_EQ(dealt.CardLoc, rearranged.CardLoc);
  EXPECT_EQ(countsByPlace(dealt), countsByPlace(before));
  EXPECT_NE(dealt.CardLoc, before.CardLoc);
  for (int n = 1; n <= CardCount; ++n) {
    if (!isUnseen(before, HumanSeat, n)) {
      EXPECT_EQ(dealt.CardLoc[n], before.CardLoc[n]) << "card " << n;
    }
  }
  EXPECT_FALSE(isUnseen(before, HumanSeat, lot));
  EXPECT_FALSE(isUnseen(before, 1, lot));
  // Seat 2 sees its own hand and not Doris's.
  for (int n = 1; n <= CardCount; ++n) {
    // Seat 2 sees its own cards as seen and Doris's as unseen.
    if (before.CardLoc[n] == 2 || before.CardLoc[n] == HumanSeat) {
      EXPECT_EQ(isUnseen(before, 2, n), before.CardLoc[n] == HumanSeat) << "card " << n;
    }
  }
}
