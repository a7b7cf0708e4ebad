/*
 * Checks how updateSeatDisplays lays out the table, as read back through fixture::shown. It covers
 * each seat's bought-painting tiles and count labels, the hand-size labels, the human's hand
 * pictures and the money in Doris's name label. Each case places chosen cards on a loaded game,
 * runs the update and compares positions, visibility and captions with worked values. The last
 * test runs a second update and then drawBoard, and requires every control to match the first
 * snapshot.
 */
#include <gtest/gtest.h>

#include "rules/SeatDisplays.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Builds a loaded game with seat 4's money at 100 and puts each listed card at its location code.
// Entries are applied in order, so a card listed twice ends at its last code.
std::unique_ptr<Game> tableWith(const std::vector<std::pair<int, Int>>& codes)
{
  auto g = fixture::loadedGame();
  g->Money[4] = 100;
  for (auto [card, code] : codes) g->CardLoc[card] = code;
  return g;
}

// The first card of each artist, so that card firstOf[a] + i is artist a's i-th card.
constexpr std::array<int, 6> firstOf = {0, 1, 13, 26, 40, 55};

}  // namespace

// Tiles close up instead of keeping a slot per artist. Seats 1 and 3 stack downward from 136 in
// steps of 56: seat 1 with artists 2, 4 and 5 gets 136, 192 and 248. Seats 2 and 4 set lefts 56
// apart, centred on a fixed midpoint. Seat 2's midpoint is 392: one tile sits at 392, two at 364
// and 420, five from 280 to 504. Seat 4's midpoint is 256: one tile at 256, two at 228 and 284.
TEST(SeatDisplays, BoughtTilesCloseUpAroundTheGaps)
{
  struct Case {
    const char* name;
    int seat;
    std::vector<int> artists;                 // artists the seat bought one painting of
    std::vector<std::pair<int, int>> places;  // artist -> left (rows) or top (columns)
    // Expected left of seat 2's hand marker and count label. It is 56 left of seat 2's first tile
    // (364 - 56 = 308) and 364 when seat 2 bought nothing.
    int markerLeft;                           // seat 2 only
  };
  const Case cases[] = {
      {"seat 1 artists 2, 4, 5", 1, {2, 4, 5}, {{2, 136}, {4, 192}, {5, 248}}, 364},
      {"seat 3 artist 5 only", 3, {5}, {{5, 136}}, 364},
      {"seat 2 artists 2 and 4", 2, {2, 4}, {{2, 364}, {4, 420}}, 308},
      {"seat 2 all five", 2, {1, 2, 3, 4, 5}, {{1, 280}, {2, 336}, {3, 392}, {4, 448}, {5, 504}}, 224},
      {"seat 2 one tile", 2, {3}, {{3, 392}}, 336},
      {"seat 4 one tile", 4, {1}, {{1, 256}}, 364},
      {"seat 4 artists 1 and 5", 4, {1, 5}, {{1, 228}, {5, 284}}, 364},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, Int>> codes;
    // Buys each artist's first card, so that exactly one tile per listed artist shows a count of
    // 1.
    for (int a : c.artists) codes.push_back({firstOf[a], Loc::boughtBy(c.seat)});
    auto g = tableWith(codes);
    updateSeatDisplays(*g);
    Board b = fixture::shown(*g);
    const auto& tiles = b.boughtTiles;
    for (int a = 1; a <= 5; ++a) {
      const Control& tile = tiles[c.seat][a];
      // Count labels are numbered seat by seat, five per seat; for example, seat 3 artist 5 is
      // label 15.
      const Control& label = b.CardsBoughtLbl[(c.seat - 1) * 5 + a];
      const bool bought = std::find(c.artists.begin(), c.artists.end(), a) != c.artists.end();
      EXPECT_EQ(tile.visible, bought) << c.name << ", artist " << a;
      EXPECT_EQ(label.visible, bought) << c.name << ", artist " << a;
      if (bought) {
        // Counts are padded to two characters, as the " 0" and " 7" hand sizes in the next test
        // also show.
        EXPECT_EQ(label.caption, " 1");
      }
    }
    for (auto [a, expected] : c.places) {
      const Control& tile = tiles[c.seat][a];
      const Control& label = b.CardsBoughtLbl[(c.seat - 1) * 5 + a];
      // Seats 1 and 3 place their tiles by top, the others by left. A column's label sits 8 below
      // its tile's top, while a row's label shares its tile's left.
      const bool column = c.seat == 1 || c.seat == 3;
      EXPECT_EQ(column ? tile.top : tile.left, expected) << c.name << ", artist " << a;
      EXPECT_EQ(column ? label.top : label.left, expected + (column ? 8 : 0)) << c.name;
    }
    EXPECT_EQ(b.handMarker[2].left, c.markerLeft) << c.name;
    EXPECT_EQ(b.CardsInHandLbl[2].left, c.markerLeft) << c.name;
    EXPECT_TRUE(b.handMarker[2].visible);
  }
}

// Seat 1 ends with 11 cards because card 9 is listed for it and then reassigned to seat 4. Seat 3
// holds 7 and seat 2 none. The human's three cards fill slots 1 to 3 in an order the test fixes,
// whatever order they were placed in.
TEST(SeatDisplays, HandSizesAndTheHumansHand)
{
  std::vector<std::pair<int, Int>> codes;
  for (int n = 1; n <= 12; ++n) codes.push_back({n, 1});
  for (int n = 13; n <= 19; ++n) codes.push_back({n, 3});
  for (int n : {70, 3 + 40, 9}) codes.push_back({n, 4});  // out of order on purpose
  codes.push_back({9, 4});
  auto g = tableWith(codes);
  g->CardLoc[9] = 4;
  g->Money[4] = 1234;
  updateSeatDisplays(*g);
  const Board b = fixture::shown(*g);
  EXPECT_EQ(b.CardsInHandLbl[1].caption, "11");  // card 9 went to Doris
  EXPECT_EQ(b.CardsInHandLbl[2].caption, " 0");
  EXPECT_EQ(b.CardsInHandLbl[3].caption, " 7");
  const std::tuple<int, int, const char*> hand[] = {
      {1, 5, " Once Around Ambrell "}, {2, 21, " Hidden Dervik "}, {3, 30, " Open Zephyl "}};
  for (auto [slot, picture, tooltip] : hand) {
    EXPECT_TRUE(b.myHand[slot].visible);
    EXPECT_EQ(b.myHand[slot].picture, picture) << slot;
    EXPECT_EQ(b.myHand[slot].tooltip, tooltip) << slot;
  }
  // Only as many hand slots as cards are shown; slots 4 to 17 stay hidden.
  for (int j = 4; j <= 17; ++j) EXPECT_FALSE(b.myHand[j].visible) << j;
  EXPECT_EQ(b.nameLbl[4].caption, "Doris (1234)");
}

// Seventeen cards fill every hand slot, and money of 7 shows without the padding used for counts.
// Moving every card out of play and updating again must hide all the slots that the first update
// showed.
TEST(SeatDisplays, FullAndEmptyHandsAndSmallMoney)
{
  std::vector<std::pair<int, Int>> codes;
  for (int n = 1; n <= 17; ++n) codes.push_back({n, 4});
  auto g = tableWith(codes);
  g->Money[4] = 7;
  updateSeatDisplays(*g);
  for (int j = 1; j <= 17; ++j) EXPECT_TRUE(fixture::shown(*g).myHand[j].visible) << j;
  EXPECT_EQ(fixture::shown(*g).nameLbl[4].caption, "Doris (7)");
  for (int n = 1; n <= 17; ++n) g->CardLoc[n] = Loc::OutOfPlay;
  updateSeatDisplays(*g);
  for (int j = 1; j <= 17; ++j) EXPECT_FALSE(fixture::shown(*g).myHand[j].visible) << j;
}

// A failing ASSERT inside the lambda returns from that call only, so the remaining controls are
// still compared.
TEST(SeatDisplays, RedrawingTwiceChangesNothing)
{
  auto g = tableWith({{2, 6}, {30, 6}, {41, 8}, {56, 5}, {20, 7}, {3, 4}, {4, 2}});
  updateSeatDisplays(*g);
  const Board once = fixture::shown(*g);
  updateSeatDisplays(*g);
  drawBoard(*g);
  forEachControl(once, [&](const std::string& name, const Control& expected) {
    const Control* actual = findControl(g->board, name);
    ASSERT_NE(actual, nullptr) << name;
    EXPECT_EQ(actual->left, expected.left) << name;
    EXPECT_EQ(actual->top, expected.top) << name;
    EXPECT_EQ(actual->visible, expected.visible) << name;
    EXPECT_EQ(actual->caption, expected.caption) << name;
  });
}
