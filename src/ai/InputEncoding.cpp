#include "ai/InputEncoding.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"

namespace canvora {
namespace {

using PerArtist = std::array<int, ArtistCount + 1>;

// An empty count reads -1, so that 0 is left to mark the entries of the artist on offer.
float countOrMinus(int count) { return count == 0 ? -1.0f : static_cast<float>(count); }

// What the encoding counts on the board. A seat weighs every card of its hand, and every
// computer seat its limit, on one board, so the network is asked several times for each
// change of the board: the counts are taken for every seat at once and kept with a copy of
// the card places they were taken from, and taken anew only when a place has changed. Each
// thread keeps its own, as each plays its own games.
struct BoardCounts {
  std::array<PerArtist, SeatCount + 1> bought{};  // [seat][artist], this round
  PerArtist soldThisRound{};
  // [place code 0..4][artist]: the seats' hands, and the deck under code 0, which the
  // encoding of a seat numbered 0 counts as its hand.
  std::array<PerArtist, SeatCount + 1> singlesHeld{};
  std::array<PerArtist, SeatCount + 1> doublesHeld{};
};

BoardCounts countBoard(const std::array<Int, CardCount + 1>& cardLoc)
{
  BoardCounts c;
  for (int n = 1; n <= CardCount; ++n) {
    const int loc = cardLoc[n];
    const int a = artist(n);
    if (Loc::isBought(loc)) {
      ++c.bought[Loc::buyerOf(loc)][a];
      ++c.soldThisRound[a];
    } else if (loc >= 0 && loc <= SeatCount) {
      ++(isDoubleCard(n) ? c.doublesHeld : c.singlesHeld)[loc][a];
    }
  }
  return c;
}

const BoardCounts& boardCounts(const GameRecord& r)
{
  // A few boards are kept, as play looks at the board as it stands and, between two of those
  // looks, at it with the lot recoded as the next seller's purchase.
  struct Kept {
    std::array<Int, CardCount + 1> cardLoc{};
    BoardCounts counts;
  };
  constexpr std::size_t KeptBoards = 4;
  thread_local std::array<Kept, KeptBoards> kept{};
  thread_local std::size_t taken = 0;  // boards counted so far; the oldest is replaced
  for (std::size_t k = 0; k < std::min(taken, KeptBoards); ++k)
    if (kept[k].cardLoc == r.CardLoc) return kept[k].counts;
  Kept& slot = kept[taken++ % KeptBoards];
  slot.cardLoc = r.CardLoc;
  slot.counts = countBoard(r.CardLoc);
  return slot.counts;
}

struct Tallies {
  const std::array<PerArtist, SeatCount + 1>& bought;
  const PerArtist& soldThisRound;
  PerArtist singlesInHand{};  // of `player`
  PerArtist doublesInHand{};
};

// The player is a seat 1..4 (0 would read the deck as its hand); the driver and play ask for no other.
Tallies tally(const GameRecord& r, int player)
{
  assert(player >= 0 && player <= SeatCount);
  const BoardCounts& c = boardCounts(r);
  Tallies t{c.bought, c.soldThisRound};
  t.singlesInHand = c.singlesHeld[player];
  t.doublesInHand = c.doublesHeld[player];
  return t;
}

// The seat at each relative place 0..3: counted from the seller, or from seat 1 without one.
std::array<int, SeatCount> seatsByPlace(int Auctioneer)
{
  std::array<int, SeatCount> seat{};
  for (int s = 1; s <= SeatCount; ++s) seat[Auctioneer == 0 ? s - 1 : (s - Auctioneer + SeatCount) % SeatCount] = s;
  return seat;
}

}  // namespace

void encodeNetworkInputs(GameRecord& r, int player, int zartist, LotSize lot, int Auctioneer)
{
  auto& in = r.networkCells;
  const int z = zartist;
  const Tallies t = tally(r, player);

  PerArtist rc = t.soldThisRound;  // the lot on offer counts as sold
  rc[z] += lot == LotSize::Double ? 2 : 1;
  const std::array<int, ArtistCount + 1> byPlace = rankArtists(rc);  // [place 1..5] -> artist
  PerArtist placeOf{};
  for (int k = 1; k <= ArtistCount; ++k) placeOf[byPlace[k]] = k;

  const std::array<int, SeatCount> seatAt = seatsByPlace(Auctioneer);
  for (int place = 0; place < SeatCount; ++place) {
    const int s = seatAt[place];
    for (int a = 1; a <= ArtistCount; ++a)
      in[5 * place + a] = a == z ? 0.0f : s == player ? -1.0f : countOrMinus(t.bought[s][a]);
    in[36 + place] = s == player ? -1.0f : countOrMinus(t.bought[s][z]);
  }
  for (int a = 1; a <= ArtistCount; ++a) {
    in[20 + a] = a == z ? 0.0f : countOrMinus(t.bought[player][a]);
    in[25 + a] = a == z ? 0.0f : countOrMinus(t.singlesInHand[a]);
    in[30 + a] = a == z ? 0.0f : countOrMinus(t.doublesInHand[a]);
    in[43 + a] = a == z ? 1.0f : -1.0f;
    in[80 + a] = a == z ? -1.0f : countOrMinus(std::min(t.singlesInHand[a], t.doublesInHand[a]));
  }
  in[40] = countOrMinus(t.bought[player][z]);
  in[41] = countOrMinus(t.singlesInHand[z]);
  in[42] = countOrMinus(t.doublesInHand[z]);
  in[43] = lot == LotSize::Double ? 1.0f : -1.0f;
  in[80] = countOrMinus(std::min(t.singlesInHand[z], t.doublesInHand[z]));

  // Without a seller, seats 1..3 take flags 50..52 and seat 4 would land on 53, the first
  // value input; it wraps round to 49 instead, so each seat keeps a flag of its own.
  int d = player - Auctioneer;
  if (d < 0) d += SeatCount;
  d %= SeatCount;
  for (int k = 0; k < SeatCount; ++k) in[49 + k] = k == d ? 1.0f : -1.0f;

  writeRunningTotals(r);
  const auto V = [&](int a) { return static_cast<double>(r.ArtValue[a][0]); };
  for (int a = 1; a <= ArtistCount; ++a)
    in[52 + a] = a == z ? 0.0f : static_cast<float>((V(a) - V(z)) / FirstPlacePayout);
  in[58] = static_cast<float>(V(z) / FirstPlacePayout);

  for (int k = 1; k <= ArtistCount; ++k) {
    const int o = byPlace[k];
    // Half a painting for the tie-break by artist number, so no other artist reads 0.
    const float tieBreak = o < z ? -0.5f : 0.5f;
    in[58 + k] = o == z ? 0.0f : static_cast<float>(rc[z] - rc[o]) + tieBreak;
    in[63 + k] = o == z ? 0.0f : countOrMinus(rc[o]);
    in[69 + k] = o == z ? -1.0f : countOrMinus(t.bought[player][o]);
    in[74 + k] = o == z ? 0.0f : countOrMinus(t.singlesInHand[o]);
    in[90 + k] = o == z ? 1.0f : -1.0f;
  }
  in[69] = countOrMinus(rc[z] - 1);
  for (int a = 1; a <= ArtistCount; ++a) in[85 + a] = in[58 + placeOf[a]];
}

void writeRunningTotals(GameRecord& r)
{
  for (int a = 1; a <= ArtistCount; ++a) r.ArtValue[a][0] = static_cast<Int>(runningTotal(r, a));
}

}  // namespace canvora
