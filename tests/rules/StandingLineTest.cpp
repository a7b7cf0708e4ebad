// The line under each artist header: paintings sold this round of the four after which the
// next one offered ends the round, and the artist's values so far, drawn from the table facts.

#include <gtest/gtest.h>

#include "model/Counts.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

// Each case writes the table facts straight into a GameRecord and draws an initial board. "sold"
// sums an artist's bought counts over the seats: artist 2 with 2 on seat 1 and 1 on seat 3 reads
// 3/4. "total" sums the artist's values over the rounds: 30 + 10 = 40. An artist with 4 sold turns
// red; with four round values of 30, 20, 10 and 30, it totals 90.
TEST(StandingLine, CountsTheTilesAndAddsTheValuesRow)
{
  struct Bought {
    int seat, artist, count;
  };
  struct Value {
    int artist, round, value;
  };
  struct Case {
    const char* name;
    bool seatsDrawn;
    std::vector<Bought> bought;
    std::vector<Value> values;
    // An empty string marks a label expected to be hidden.
    std::array<const char*, 6> sold;   // [artist], "" hidden
    std::array<const char*, 6> total;  // [artist]
    int redArtist;                     // 0 for none
  };
  const Case cases[] = {
      {"before the first deal",
       false,
       {{1, 2, 2}},
       {{2, 1, 30}},
       {"", "", "", "", "", ""},
       {"", "", "", "", "", ""},
       0},
      {"a new game",
       true,
       {},
       {},
       {"", "sold 0/4", "sold 0/4", "sold 0/4", "sold 0/4", "sold 0/4"},
       {"", "total 0", "total 0", "total 0", "total 0", "total 0"},
       0},
      {"tiles over several seats, values of two rounds",
       true,
       {{1, 2, 2}, {3, 2, 1}, {4, 5, 1}, {2, 1, 1}},
       {{2, 1, 30}, {2, 2, 10}, {5, 2, 20}},
       {"", "sold 1/4", "sold 3/4", "sold 0/4", "sold 0/4", "sold 1/4"},
       {"", "total 0", "total 40", "total 0", "total 0", "total 20"},
       0},
      {"the fourth sold, one on each seat, and a whole row valued",
       true,
       {{1, 4, 1}, {2, 4, 1}, {3, 4, 1}, {4, 4, 1}, {4, 3, 2}},
       {{4, 1, 30}, {4, 2, 20}, {4, 3, 10}, {4, 4, 30}, {1, 3, 30}},
       {"", "sold 0/4", "sold 0/4", "sold 2/4", "sold 4/4", "sold 0/4"},
       {"", "total 30", "total 0", "total 0", "total 90", "total 0"},
       4},
  };
  for (const Case& c : cases) {
    GameRecord r;
    r.table.seatsDrawn = c.seatsDrawn;
    // Bought counts are given per seat and artist, so tiles spread over several seats add up in
    // the sold line.
    for (const Bought& b : c.bought) r.table.boughtShown[b.seat][b.artist] = static_cast<Int>(b.count);
    for (const Value& v : c.values) r.table.valueShown[v.artist][v.round] = static_cast<Int>(v.value);
    Board b = initialBoard();
    drawBoard(r, b);
    for (int a = 1; a <= ArtistCount; ++a) {
      const Control& sold = *findControl(b, "SoldLbl(" + std::to_string(a) + ")");
      const Control& total = *findControl(b, "WorthLbl(" + std::to_string(a) + ")");
      EXPECT_EQ(sold.caption, c.sold[a]) << c.name << ", artist " << a;
      EXPECT_EQ(total.caption, c.total[a]) << c.name << ", artist " << a;
      EXPECT_EQ(sold.visible, c.seatsDrawn) << c.name << ", artist " << a;
      EXPECT_EQ(total.visible, c.seatsDrawn) << c.name << ", artist " << a;
      EXPECT_EQ(sold.color, a == c.redArtist ? Colour::Red : Colour::Black) << c.name << ", artist " << a;
    }
  }
}

// Checks that the label agrees with soldCount, the rules' own count, after real cards are moved
// into bought places of several seats.
TEST(StandingLine, SaysWhatTheRulesCountAsSoldAndHoldsWhenDrawnAfresh)
{
  auto g = fixture::loadedGame();
  fixture::dealNineEach(*g);
  g->setTurnState(TurnState::HumanPicks);
  // Tuvo: one bought by Axel, one kept free by Clemens; Dervik: three bought by Doris.
  int tuvo = 0, dervik = 0;
  for (int n = 1; n <= CardCount; ++n) {
    // Only undealt cards are moved, so the nine dealt to each hand stay where they are.
    if (g->CardLoc[n] != Loc::Deck) continue;
    if (artist(n) == 2 && tuvo < 2) g->CardLoc[n] = Loc::boughtBy(tuvo++ == 0 ? 1 : 3);
    if (artist(n) == 4 && dervik < 3) {
      g->CardLoc[n] = Loc::boughtBy(HumanSeat);
      ++dervik;
    }
  }
  g->table.valueShown[4][1] = 20;
  updateSeatDisplays(*g);
  const Board& b = fixture::shown(*g);
  const std::array<int, 6> sold = soldCount(*g);
  for (int a = 1; a <= ArtistCount; ++a)
    EXPECT_EQ(b.SoldLbl[a].caption, "sold " + std::to_string(sold[a]) + "/4") << "artist " << a;
  EXPECT_EQ(b.SoldLbl[2].caption, "sold 2/4");
  EXPECT_EQ(b.SoldLbl[4].caption, "sold 3/4");
  EXPECT_EQ(b.WorthLbl[4].caption, "total 20");
  EXPECT_EQ(boardDrawnAfreshFault(*g), "");
}
