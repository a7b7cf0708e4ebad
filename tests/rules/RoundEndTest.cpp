/*
 * Checks how EndOfRound ranks the artists, values their paintings and pays for them, and how
 * EndOfGame names the winners, through the values, the money and the labels that fixture::shown
 * reports. Each game is a quiet round with seat 1 as current seller. The helper place gives a run
 * of card numbers a location code; as the expected payouts show, 5 to 8 mark paintings bought by
 * seats 1 to 4.
 */
#include <gtest/gtest.h>

#include "model/LedgerWords.h"
#include "rules/RoundEnd.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

std::unique_ptr<Game> roundInProgress(int round)
{
  auto g = fixture::quietRound(round);
  g->CurSeller = 1;
  return g;
}

// Gives `count` cards of an artist the code, taking the artist's cards from its first.
void place(Game& g, int firstCard, int count, Int code)
{
  // The run covers card numbers firstCard to firstCard + count - 1, so it relies on the artist
  // holding at least count cards from there.
  for (int n = firstCard; n < firstCard + count; ++n) g.CardLoc[n] = code;
}

}  // namespace

TEST(EndOfRound, RanksByPaintingsWithTiesToTheLowerArtist)
{
  struct Case {
    const char* name;
    std::array<int, 6> paintings;  // by artist
    std::array<int, 6> values;
  };
  // In "four each", artists 2 and 4 tie at 4 and the lower-numbered one gets 30, leaving 20 for
  // artist 4 and 10 for artist 5. In "two artists", artist 5's 2 beats artist 1's 1 and nobody is
  // third. With no paintings at all, artist 1 still takes 30.
  const Case cases[] = {
      {"four each", {0, 0, 4, 0, 4, 1}, {0, 0, 30, 0, 20, 10}},
      {"one artist only", {0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 30}},
      {"no painting at all", {0, 0, 0, 0, 0, 0}, {0, 30, 0, 0, 0, 0}},
      {"two artists", {0, 1, 0, 0, 0, 2}, {0, 20, 0, 0, 0, 30}},
      {"all tied", {0, 2, 2, 2, 2, 2}, {0, 30, 20, 10, 0, 0}},
  };
  // Indexed by artist number; index 0 is unused.
  constexpr std::array<int, 6> firstCard = {0, 1, 13, 26, 40, 55};
  for (const Case& c : cases) {
    auto g = roundInProgress(1);
    for (int a = 1; a <= 5; ++a) place(*g, firstCard[a], c.paintings[a], 5);
    EndOfRound(*g, {});
    for (int a = 1; a <= 5; ++a) {
      EXPECT_EQ(g->ArtValue[a][1], c.values[a]) << c.name << ", artist " << a;
      // Each artist has four value labels, and slot (a - 1) * 4 + 1 is round 1's; an artist with
      // no value shows an empty label.
      const std::string shown = c.values[a] ? std::to_string(c.values[a]) : "";
      EXPECT_EQ(fixture::shown(*g).ValueLbl[(a - 1) * 4 + 1].caption, shown) << c.name;
    }
  }
}

TEST(EndOfRound, BankPaysRunningTotalsAndNothingForTheEndingCard)
{
  auto g = roundInProgress(2);
  g->ArtValue[1][1] = 30;  // Ambrell was first in round 1
  g->ArtValue[2][1] = 20;  // Tuvo second, but will be unvalued in round 2
  place(*g, 1, 3, 6);      // Beatrix bought three Ambrell
  g->CardLoc[4] = 9;       // the fourth ended the round: counted, not paid
  place(*g, 26, 2, 8);     // Doris bought two Marisel
  g->CardLoc[13] = 7;      // Clemens bought one Tuvo
  g->CardLoc[14] = 7;
  g->CardLoc[40] = 5;  // Axel one Dervik
  EndOfRound(*g, {});
  // Ambrell 4 (30, total 60); Tuvo 2 beats Marisel 2 on the tie (20, total 40); Marisel 10.
  EXPECT_EQ(g->ArtValue[1][0], 60);
  EXPECT_EQ(g->ArtValue[2][0], 40);
  EXPECT_EQ(g->ArtValue[3][0], 10);
  // Dervik is unvalued in round 2, so its round value is 0.
  EXPECT_EQ(g->ArtValue[4][2], 0);
  // Beatrix is paid for three Ambrells at the running total of 60, not four, because the fourth is
  // the card that ended the round.
  EXPECT_EQ(g->Money[2], 100 + 3 * 60);
  EXPECT_EQ(g->Money[3], 100 + 2 * 40);
  EXPECT_EQ(g->Money[4], 100 + 2 * 10);
  // Axel's Dervik earns him nothing.
  EXPECT_EQ(g->Money[1], 100);
  // One line per painting paid, then the seat's money after payment: 100 + 180 = 280.
  EXPECT_EQ(ledgerText(g->RoundLog[2][2], 2),
            "Ambrell sold to the Bank for 60\r\nAmbrell sold to the Bank for 60\r\n"
            "Ambrell sold to the Bank for 60\r\nRound 2 total: 280\r\n");
  // A seat that sold nothing to the bank gets only its total line.
  EXPECT_EQ(ledgerText(g->RoundLog[1][2], 2), "Round 2 total: 100\r\n");
  EXPECT_EQ(g->Round, 3);
  EXPECT_EQ(g->GameState, State::RoundValued);
  EXPECT_TRUE(fixture::shown(*g).BW_confirm.enabled);
  // Confirm now offers the next round.
  EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Round 3");
  EXPECT_EQ(fixture::shown(*g).focus, "BW_confirm");
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "30: Ambrell");
  EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "20: Tuvo");
  EXPECT_EQ(fixture::shown(*g).AW_Seller.caption, "10: Marisel");
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "");
}

TEST(EndOfRound, OnlyFirstPlaceOnThePanelWhenNothingSold)
{
  auto g = roundInProgress(1);
  g->CurSeller = 5;  // the seat after Doris found every hand empty
  EndOfRound(*g, {});
  // With no paintings anywhere, the tie rule still gives Ambrell, the lowest artist, first place,
  // and only that place is shown.
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "30: Ambrell");
  EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "");
  EXPECT_EQ(fixture::shown(*g).AW_Seller.caption, "");
  EXPECT_EQ(fixture::shown(*g).status.caption, "Axel ends the round.");
}

TEST(EndOfRound, KeepsAnEndingTextAlreadyOnTheStatusLine)
{
  auto g = roundInProgress(1);
  g->table.status = {Phrase{.verbatim = "Axel plays a lone double Tuvo. This ends the round."}};
  // Marks the text as one that already ends the round, so EndOfRound keeps it.
  g->table.statusEnding = StatusEnding::RoundEnd;
  g->CurSeller = 3;
  EndOfRound(*g, {});
  EXPECT_EQ(fixture::shown(*g).status.caption, "Axel plays a lone double Tuvo. This ends the round.");
}

TEST(EndOfRound, UnvaluedArtistsPaintingsAreWorthNothing)
{
  auto g = roundInProgress(3);
  g->ArtValue[5][1] = 30;
  g->ArtValue[5][2] = 20;
  // Zephyl's one painting ranks fourth, so it gets nothing this round. Its total stays 30 + 20 =
  // 50, and Axel is paid nothing for card 55.
  g->CardLoc[55] = 5;  // one Zephyl against three Ambrell, three Tuvo, three Marisel
  place(*g, 1, 3, 6);
  place(*g, 13, 3, 6);
  place(*g, 26, 3, 6);
  EndOfRound(*g, {});
  EXPECT_EQ(g->ArtValue[5][3], 0);
  EXPECT_EQ(g->ArtValue[5][0], 50);
  EXPECT_EQ(g->Money[1], 100);
}

TEST(EndOfGame, NamesTheWinnerAndEveryTie)
{
  struct Case {
    std::array<Int, 5> money;
    const char* status;
  };
  // Every seat on the top amount is named, in seat order.
  const Case cases[] = {
      {{0, 120, 80, 90, 120}, "Axel wins! Doris wins!"},
      {{0, 10, 80, 90, 95}, "Doris wins!"},
      {{0, 50, 300, 300, 300}, "Beatrix wins! Clemens wins! Doris wins!"},
  };
  for (const Case& c : cases) {
    auto g = roundInProgress(4);
    g->Money = c.money;
    EndOfGame(*g);
    EXPECT_EQ(fixture::shown(*g).status.caption, c.status);
    EXPECT_EQ(g->GameState, State::GameOver);
    EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Show History");
    EXPECT_TRUE(fixture::shown(*g).BW_confirm.enabled);
    const std::string& history = fixture::shown(*g).History.caption;
    // The history ends with the status line framed by "*** " and " ***", 8 characters in all.
    EXPECT_EQ(history.substr(history.size() - std::string(c.status).size() - 8),
              std::string("*** ") + c.status + " ***");
  }
}

TEST(EndOfGame, NameLabelsShowTheWholeAmount)
{
  auto g = roundInProgress(4);
  g->Money = {0, 95, 1045, 7, 100};
  EndOfGame(*g);
  EXPECT_EQ(fixture::shown(*g).nameLbl[1].caption, "Axel (95)");
  EXPECT_EQ(fixture::shown(*g).nameLbl[2].caption, "Beatrix (1045)");
  // Seat 3's label puts the amount first, and no amount is shortened: 1045 shows in full.
  EXPECT_EQ(fixture::shown(*g).nameLbl[3].caption, "(7) Clemens");
  EXPECT_EQ(fixture::shown(*g).nameLbl[4].caption, "Doris (100)");
}

// The last round's places stand on the panel as every other round's do, with the winner on
// the status line and Show History on Confirm.
TEST(EndOfGame, ThePanelShowsTheLastRoundsPlaces)
{
  auto g = roundInProgress(4);
  g->table.panel.artist = {
      .form = PanelForm::Artist, .artist = 2, .pair = true};  // the last sale, which the places replace
  // A stale high line that the end of the game must clear.
  g->table.panel.high = {.form = PanelForm::High, .seat = 1, .amount = 40};
  place(*g, 13, 3, 6);  // Tuvo 3, Marisel 2, Ambrell 1
  // Tuvo gets three paintings, Marisel two with code 7 and Ambrell one with code 8, which sets the
  // 30/20/10 order expected below.
  place(*g, 26, 2, 7);
  g->CardLoc[1] = 8;
  EndOfRound(*g, {});
  ASSERT_EQ(g->GameState, State::GameOver);
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "30: Tuvo");
  EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "20: Marisel");
  EXPECT_EQ(fixture::shown(*g).AW_Seller.caption, "10: Ambrell");
  EXPECT_EQ(fixture::shown(*g).AW_High.caption, "");
  EXPECT_TRUE(fixture::shown(*g).status.caption.ends_with(" wins!")) << fixture::shown(*g).status.caption;
  EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Show History");
  EXPECT_EQ(fixture::shown(*g).focus, "BW_confirm");
}
