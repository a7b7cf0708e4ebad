/*
 * Tests takeStanding and standingGains. roundWith builds a round in which the examined seat and
 * seat 2 have bought given counts of each artist's cards. takeStanding turns that record into
 * per-artist sold and own counts, worth, the top three artists and a round stage. standingGains
 * then scores buying artist a in a lot of d cards from that snapshot, as a gain and an outlook.
 */
#include "ai/Standing.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AiFixture.h"

using namespace canvora;

namespace {

using PerArtist = std::array<int, 6>;  // [1..5]

// The seat examined in every case; whatever it does not own of the sold cards goes to seat 2.
constexpr int Seat = 1;

// Sold this round: `own` of each artist by the examined seat, the rest of `sold` by seat 2.
// Artist 4 has a running total of 30, so its paintings are worth 40; the others 10.
std::unique_ptr<GameRecord> roundWith(PerArtist sold, PerArtist own)
{
  auto r = std::make_unique<GameRecord>();
  // Every card starts out of play, so only the cards marked bought below count as sold.
  r->CardLoc.fill(Loc::OutOfPlay);
  r->CardLoc[0] = 0;
  r->ArtValue[4][1] = 30;
  for (int a = 1; a <= 5; ++a) {
    // EXPECT rather than ASSERT: a bad case is reported, and the record is still built.
    EXPECT_LE(own[a], sold[a]) << "a seat cannot own more than was sold, artist " << a;
    fixture::bought(*r, a, own[a], Seat);
    fixture::bought(*r, a, sold[a] - own[a], 2);
  }
  return r;
}

}  // namespace

TEST(Standing, SnapshotRanksArtistsAndStagesTheRound)
{
  // top uses places 1 to 3, with index 0 unused; stage is the expected RoundStage.
  struct Case {
    const char* name;
    PerArtist sold;
    std::array<int, 4> top;
    int stage;
  };
  // Example "two and one": artist 4 sold two and artist 2 one, so the places go 4, 2, then artist
  // 1, the lowest of the unsold artists.
  const Case cases[] = {
      {"nothing sold", {0, 0, 0, 0, 0, 0}, {0, 1, 2, 3}, 0},
      {"ties go to the lower artist", {0, 0, 2, 0, 2, 0}, {0, 2, 4, 1}, 1},
      {"two and one", {0, 0, 1, 0, 2, 0}, {0, 4, 2, 1}, 1},
      {"three and two", {0, 3, 2, 2, 0, 0}, {0, 1, 2, 3}, 2},
      {"four and two", {0, 4, 2, 0, 0, 0}, {0, 1, 2, 3}, 2},
      {"three and one", {0, 1, 0, 3, 0, 0}, {0, 3, 1, 2}, 1},
      {"four and three", {0, 0, 0, 3, 0, 4}, {0, 5, 3, 1}, 3},
      {"one each", {0, 1, 1, 1, 1, 1}, {0, 1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty own array means seat 2 bought every sold card.
    const Standing st = takeStanding(*roundWith(c.sold, {}), Seat);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(st.TopArtist[k], c.top[k]) << "place " << k;
    EXPECT_EQ(st.RoundStage, c.stage);
    for (int a = 1; a <= 5; ++a) EXPECT_EQ(st.SoldCount[a], c.sold[a]) << "artist " << a;
  }
}

TEST(Standing, OwnCountsAndWorth)
{
  // The seat owns one of artist 1's two sold and all three of artist 3's.
  auto r = roundWith({0, 2, 0, 3, 1, 0}, {0, 1, 0, 3, 0, 0});
  // Card 70 has its location set to the seat directly, without going through fixture::bought, and
  // must not raise any OwnCount.
  r->CardLoc[70] = Seat;  // in the hand, not bought
  // A value in the round 2 column counts too: artist 3's worth goes from 10 to 30, as artist 4's
  // 30 gives 40.
  r->ArtValue[3][2] = 20;
  const Standing st = takeStanding(*r, Seat);
  const PerArtist own = {0, 1, 0, 3, 0, 0}, worth = {0, 10, 10, 30, 40, 10};
  for (int a = 1; a <= 5; ++a) {
    EXPECT_EQ(st.OwnCount[a], own[a]) << "artist " << a;
    EXPECT_EQ(st.ArtWorth[a], worth[a]) << "artist " << a;
  }
}

// Each case sits on one threshold of a rule, for a single (d = 1) or a two-card lot (d = 2),
// or one step past it. Artist 4 is worth 40 so that rule 1 (worth-based) stands apart from
// rules 2 and 3 (tens and fives).
TEST(Standing, GainsAtTheThresholdsByLotSize)
{
  // a is the artist bought and d the lot size; gain and outlook are compared exactly.
  struct Case {
    const char* name;
    PerArtist sold, own;
    int a, d;
    float gain, outlook;
  };
  // Example: in the first case artists 3 and 4 both sold two and the tie ranks artist 3 third, so
  // one more of artist 4 draws level with third place and gains artist 4's worth of 40.
  const Case cases[] = {
      {"1 row 2, d1: level with T3", {0, 4, 4, 2, 2, 0}, {0, 0, 0, 0, 1, 0}, 4, 1, 40, 0},
      {"1 row 3, d1: one behind T3", {0, 4, 4, 3, 2, 0}, {0, 0, 0, 0, 1, 0}, 4, 1, 0, 20},
      {"1, d1: two behind T3", {0, 4, 4, 3, 1, 0}, {0, 0, 0, 0, 1, 0}, 4, 1, 0, 0},
      {"1 row 2, d2: one behind T3", {0, 4, 4, 2, 1, 0}, {0, 0, 0, 0, 1, 0}, 4, 2, 40, 0},
      {"1 row 3, d2: two behind T3", {0, 4, 4, 3, 1, 0}, {0, 0, 0, 0, 1, 0}, 4, 2, 0, 20},
      {"1, d2: three behind T3", {0, 4, 4, 4, 1, 0}, {0, 0, 0, 0, 1, 0}, 4, 2, 0, 0},
      {"1: T3's worth goes off however far behind", {0, 4, 4, 3, 0, 0}, {0, 0, 0, 2, 0, 0}, 5, 1, -20, 0},
      {"2 row 2, d1: T3 level with T2", {0, 4, 2, 2, 0, 0}, {0, 0, 0, 1, 0, 0}, 3, 1, 10, 0},
      {"2 row 2, d1: match bonus", {0, 4, 2, 2, 0, 0}, {0, 0, 1, 1, 0, 0}, 3, 1, 5, 0},
      {"2 row 3, d1: T3 one behind T2", {0, 4, 3, 2, 0, 0}, {0, 0, 2, 1, 0, 0}, 3, 1, 0, -5},
      {"2 row 3, d1: not for an artist outside the three", {0, 4, 3, 2, 2, 0}, {0, 0, 0, 0, 1, 0}, 4, 1, 40, 0},
      {"2 row 2, d2: one behind T2", {0, 4, 2, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, 3, 2, 10, 0},
      {"2 row 3, d2: two behind T2, owning T2", {0, 4, 3, 1, 0, 0}, {0, 0, 2, 1, 0, 0}, 3, 2, 0, -5},
      {"3 row 2, d1: T2 level with T1", {0, 2, 2, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 2, 1, 10, 0},
      {"3 row 3, d1: one behind T1", {0, 3, 2, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, 2, 1, 0, -5},
      {"3 row 2, d2: one behind T1", {0, 3, 2, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 2, 2, 10, 0},
      {"3 row 3, d2: two behind T1", {0, 4, 2, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, 2, 2, 0, -5},
      {"4: the leader", {0, 2, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 1, 1, 0, 5},
      {"5, d1: T2 two behind T1", {0, 4, 2, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, 2, 1, 0, 5},
      {"5, d2: T2 three behind T1", {0, 4, 1, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, 2, 2, 0, 5},
      {"6, d1: T3 two behind T2", {0, 4, 3, 1, 0, 0}, {0, 0, 2, 1, 0, 0}, 3, 1, 0, 5},
      {"6, d2: T3 three behind T2", {0, 4, 4, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, 3, 2, 0, 5},
      {"7, d1: fifth single, second and third level", {0, 4, 2, 2, 1, 0}, {0, 1, 1, 0, 0, 0}, 1, 1, 10, 5},
      {"7, d2: fifth and sixth, second and third level", {0, 3, 2, 2, 1, 0}, {0, 1, 1, 0, 0, 0}, 1, 2, 10, 5},
      {"7, d2: not with four sold", {0, 4, 2, 2, 1, 0}, {0, 1, 1, 0, 0, 0}, 1, 2, 0, 5},
      {"7: one more and the higher number", {0, 4, 1, 0, 2, 0}, {0, 1, 0, 0, 1, 0}, 1, 1, 10, 5},
      {"7: one more and the lower number", {0, 4, 2, 0, 1, 0}, {0, 1, 1, 0, 0, 0}, 1, 1, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own record, so no case sees another's cards.
    const StandingGains g = standingGains(takeStanding(*roundWith(c.sold, c.own), Seat), c.a, c.d);
    EXPECT_EQ(g.gain, c.gain);
    EXPECT_EQ(g.outlook, c.outlook);
  }
}

TEST(Standing, NothingBoughtGainsNothing)
{
  // Cards are sold, but the seat owns none of them.
  const Standing st = takeStanding(*roundWith({0, 3, 2, 2, 1, 1}, {}), Seat);
  for (int a = 1; a <= 5; ++a)
    for (int d = 1; d <= 2; ++d) {
      const StandingGains g = standingGains(st, a, d);
      // Both scores must be exactly zero for every artist and both lot sizes.
      EXPECT_EQ(g.gain, 0.0f) << a << "/" << d;
      EXPECT_EQ(g.outlook, 0.0f) << a << "/" << d;
    }
}
