#include "ai/InputEncoding.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AiFixture.h"

using namespace canvora;

namespace {

using Inputs = std::array<float, 96>;  // [1..95]

Inputs encode(GameRecord& r, int player, int zartist, LotSize lot, int Auctioneer)
{
  r.networkCells.fill(0);
  encodeNetworkInputs(r, player, zartist, lot, Auctioneer);
  Inputs in{};
  for (int j = 1; j <= 95; ++j) in[j] = r.networkCells[j];
  return in;
}

// Checks inputs first..first+n-1 against `expected`, naming the input that differs.
void expectInputs(const Inputs& in, int first, std::initializer_list<double> expected)
{
  int j = first;
  for (double v : expected) {
    EXPECT_EQ(in[j], static_cast<float>(v)) << "input " << j;
    ++j;
  }
}

std::unique_ptr<GameRecord> emptyRecord()
{
  auto r = std::make_unique<GameRecord>();
  r->CardLoc.fill(Loc::OutOfPlay);
  r->CardLoc[0] = 0;
  return r;
}

}  // namespace

TEST(InputEncoding, WorkedExampleInputByInput)
{
  auto r = emptyRecord();
  for (int n : {1, 2}) r->CardLoc[n] = 6;    // artist 1, bought by seat 2
  for (int n : {13, 40}) r->CardLoc[n] = 5;  // artists 2 and 4, bought by seat 1
  r->CardLoc[26] = 7;                        // artist 3, bought by seat 3
  for (int n : {3, 14, 15, 27, 28, 55}) r->CardLoc[n] = 1;
  r->ArtValue[1][1] = 30;
  r->ArtValue[3][1] = 20;
  r->ArtValue[5][1] = 10;

  const Inputs in = encode(*r, 1, 3, LotSize::Single, 4);
  expectInputs(in, 1, {-1, -1, 0, -1, -1, -1, -1, 0, -1, -1, 2, -1, 0, -1, -1, -1, -1, 0, -1, -1});
  expectInputs(in, 21, {-1, 1, 0, 1, -1, 1, 1, 0, -1, -1, -1, 1, 0, -1, 1});
  expectInputs(in, 36, {-1, -1, -1, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1, -1, 1, -1, -1});
  expectInputs(in, 53, {10.0 / 30, -20.0 / 30, 0, -20.0 / 30, -10.0 / 30, 20.0 / 30});
  expectInputs(in, 59, {-0.5, 0, 0.5, 1.5, 2.5, 2, 0, 1, 1, -1, 1});
  expectInputs(in, 70, {-1, -1, 1, 1, -1, 1, 0, 1, -1, -1, 1, -1, 1, -1, -1, -1});
  expectInputs(in, 86, {-0.5, 0.5, 0, 1.5, 2.5, -1, 1, -1, -1, -1});
  EXPECT_EQ(in[54], 0.6666667f * -1) << "20 / 30 rounds to single precision";
}

TEST(InputEncoding, FirstAuctionOfARound)
{
  struct Case {
    const char* name;
    int zartist;
    LotSize size;
    float lot, doubleFlag, countLessOne;
  };
  const Case cases[] = {
      {"single of artist 1", 1, LotSize::Single, 1, -1, -1},
      {"single of artist 3", 3, LotSize::Single, 1, -1, -1},
      {"double of artist 3", 3, LotSize::Double, 2, 1, 1},
      {"double of artist 5", 5, LotSize::Double, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = emptyRecord();
    const Inputs in = encode(*r, 2, c.zartist, c.size, 1);
    EXPECT_EQ(in[43], c.doubleFlag);
    EXPECT_EQ(in[69], c.countLessOne);
    expectInputs(in, 64, {0, -1, -1, -1, -1});
    expectInputs(in, 91, {1, -1, -1, -1, -1});
    EXPECT_EQ(in[59], 0.0f);
    // The others follow in artist order, each c.lot behind, half a place either side of zartist.
    int place = 2;
    for (int a = 1; a <= ArtistCount; ++a) {
      if (a == c.zartist) continue;
      EXPECT_EQ(in[58 + place], c.lot + (a < c.zartist ? -0.5f : 0.5f)) << "artist " << a;
      EXPECT_EQ(in[85 + a], in[58 + place]) << "artist " << a;
      ++place;
    }
  }
}

TEST(InputEncoding, SellerBuyerAndHandViews)
{
  // Seat 3 sells; it has bought two of artist 2, seat 1 one of artist 4, seat 2 holds nothing.
  auto r = emptyRecord();
  fixture::bought(*r, 2, 2, 3);
  fixture::bought(*r, 4, 1, 1);
  fixture::put(*r, 1, AuctionKind::Hidden, 2, 1);

  {
    SCOPED_TRACE("player is the seller");
    const Inputs in = encode(*r, 3, 5, LotSize::Single, 3);
    expectInputs(in, 49, {1, -1, -1, -1});
    expectInputs(in, 1, {-1, -1, -1, -1, 0});  // its own purchases have rows of their own
    EXPECT_EQ(in[36], -1.0f);
    expectInputs(in, 21, {-1, 2, -1, -1, 0});
    expectInputs(in, 11, {-1, -1, -1, 1, 0});  // seat 1 sits opposite seat 3
  }
  {
    SCOPED_TRACE("an empty hand");
    const Inputs in = encode(*r, 2, 4, LotSize::Single, 3);
    expectInputs(in, 26, {-1, -1, -1, 0, -1, -1, -1, -1, 0, -1});
    expectInputs(in, 41, {-1, -1});
    expectInputs(in, 80, {-1, -1, -1, -1, -1, -1});
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(in[74 + k], in[90 + k] == 1 ? 0.0f : -1.0f) << "place " << k;
  }
  {
    SCOPED_TRACE("only singles in hand");
    const Inputs in = encode(*r, 1, 3, LotSize::Single, 3);
    expectInputs(in, 26, {2, -1, 0, -1, -1});
    EXPECT_EQ(in[81], -1.0f) << "two singles and no double make no pair";
  }
}

TEST(InputEncoding, EqualRoundCountsGoToTheLowerArtist)
{
  auto r = emptyRecord();
  fixture::bought(*r, 4, 2, 1);
  fixture::bought(*r, 2, 2, 2);
  const Inputs in = encode(*r, 3, 1, LotSize::Single, 1);
  // Places: artist 2, artist 4 (two each), then artist 1 with the lot, then 3 and 5.
  expectInputs(in, 64, {2, 2, 0, -1, -1});
  expectInputs(in, 91, {-1, -1, 1, -1, -1});
  expectInputs(in, 59, {-0.5, -0.5, 0, 1.5, 1.5});
}

// The lot is what the arguments say: the cards the record holds on offer, of whatever kind,
// are not read, as the kept answers (AnswerMemo) leave them out of the question.
TEST(InputEncoding, TheLotsCardsAndKindAreNotRead)
{
  auto r = emptyRecord();
  fixture::bought(*r, 3, 2, 2);
  fixture::put(*r, 3, AuctionKind::Double, 1, 4);
  const Inputs reference = encode(*r, 4, 3, LotSize::Double, 2);
  for (int n = 1; n <= CardCount; ++n) {
    r->AucCard = static_cast<Int>(n);
    r->SecondCard = static_cast<Int>(CardCount + 1 - n);
    ASSERT_EQ(encode(*r, 4, 3, LotSize::Double, 2), reference) << "card " << n;
  }
}

TEST(InputEncoding, RefreshesRunningTotals)
{
  auto r = emptyRecord();
  const int values[6][5] = {
      {}, {0, 30, 0, 20, 0}, {0, 20, 30, 0, 0}, {0, 10, 0, 0, 30}, {0, 0, 10, 30, 20}, {0, 0, 0, 10, 0},
  };
  for (int a = 1; a <= 5; ++a) {
    r->ArtValue[a][0] = -99;
    for (int round = 1; round <= 4; ++round) r->ArtValue[a][round] = static_cast<Int>(values[a][round]);
  }
  const Inputs in = encode(*r, 1, 2, LotSize::Single, 0);
  const int totals[6] = {0, 50, 50, 40, 60, 10};
  for (int a = 1; a <= 5; ++a) EXPECT_EQ(r->ArtValue[a][0], totals[a]) << "artist " << a;
  EXPECT_EQ(in[58], static_cast<float>(50.0 / 30));
  EXPECT_EQ(in[56], static_cast<float>(10.0 / 30));
}

// Without a seller seats are numbered from seat 1; seat 4's flag wraps round to input 49
// rather than overwrite input 53.
TEST(InputEncoding, SeatFlagsWithoutASeller)
{
  auto r = emptyRecord();
  r->ArtValue[1][1] = 30;
  const int flagOf[5] = {0, 50, 51, 52, 49};
  for (int player = 1; player <= 4; ++player) {
    SCOPED_TRACE(player);
    const Inputs in = encode(*r, player, 3, LotSize::Single, 0);
    for (int j = 49; j <= 52; ++j) EXPECT_EQ(in[j], j == flagOf[player] ? 1.0f : -1.0f) << "input " << j;
    EXPECT_EQ(in[53], 1.0f) << "value lead of artist 1, 30 / 30";
  }
}
