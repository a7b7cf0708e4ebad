#include "players/ValuePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/RuleNumbers.h"
#include "players/HandActions.h"
#include "rules/LotOnOffer.h"

namespace canvora {
namespace {

// The share of the artists that a round's end pays, and what a paid place pays on average.
constexpr double PaidShare = static_cast<double>(PaidPlaces) / ArtistCount;
constexpr int MeanPayout = [] {
  int sum = 0;
  for (int place = 1; place <= PaidPlaces; ++place) sum += PayoutOfPlace[place];
  return sum / PaidPlaces;
}();

// Place 1..5 of artist a by paintings sold, the lower artist number first among equals.
int placeOf(const std::array<int, 6>& sold, int a)
{
  int place = 1;
  for (int x = 1; x <= ArtistCount; ++x)
    if (x != a && (sold[x] > sold[a] || (sold[x] == sold[a] && x < a))) ++place;
  return place;
}

std::array<int, 6> boughtBy(const GameRecord& r, int seat)
{
  std::array<int, 6> own{};
  for (int n = 1; n <= CardCount; ++n)
    if (r.CardLoc[n] == Loc::boughtBy(seat)) ++own[artist(n)];
  return own;
}

// What the paintings the seat bought this round are foreseen to pay, with `added` more
// paintings of `a` sold.
double ownWorth(const GameRecord& r, const std::array<int, 6>& sold, const std::array<int, 6>& own, int a, int added)
{
  double worth = 0;
  std::array<int, 6> after = sold;
  after[a] += added;
  for (int x = 1; x <= ArtistCount; ++x)
    if (own[x] > 0) worth += own[x] * foreseenPayout(r, after, x, 0);
  return worth;
}

// The single of the artist of `card` that the seat could add to it, 0 for none.
int partnerOf(const GameRecord& r, int seat, int card)
{
  for (int n : handCards(r, seat))
    if (n != card && artist(n) == artist(card) && !isDoubleCard(n)) return n;
  return 0;
}

// The card whose sale most raises what the seat's bought paintings will pay, plus the price
// the lot should bring; a card that ends the round brings no price.
Offer chooseOffer(const GameRecord& r, int seat)
{
  const std::array<int, 6> sold = soldCount(r), own = boughtBy(r, seat);
  Offer best{0, 0};
  double bestGain = -1e9;
  for (int card : handCards(r, seat)) {
    const int a = artist(card);
    const int partner = isDoubleCard(card) ? partnerOf(r, seat, card) : 0;
    const int lot = partner ? 2 : 1;
    const bool endsRound = sold[a] + lot >= PaintingsEndingRound;
    const double price = endsRound ? 0.0 : lot * ValueShare * foreseenPayout(r, sold, a, lot);
    const double gain = ownWorth(r, sold, own, a, lot) - ownWorth(r, sold, own, a, 0) + price;
    if (gain > bestGain) {
      bestGain = gain;
      best = {card, partner};
    }
  }
  return best;
}

// The most the seat pays for the lot on offer.
int limitFor(const GameRecord& r, int seat)
{
  const int a = artist(static_cast<int>(r.AucCard));
  const int lot = lotIsDouble(r) ? 2 : 1;
  const double worth = lot * ValueShare * foreseenPayout(r, soldCount(r), a, lot);
  return std::min<int>(static_cast<int>(std::floor(worth)), r.Money[seat]);
}

}  // namespace

double foreseenPayout(const GameRecord& r, const std::array<int, 6>& sold, int artistNumber, int added)
{
  std::array<int, 6> counts = sold;
  counts[artistNumber] += added;
  const int most = *std::max_element(counts.begin() + 1, counts.end());
  const int place = placeOf(counts, artistNumber);
  const double now = place <= PaidPlaces ? runningTotal(r, artistNumber) + PayoutOfPlace[place] : 0.0;
  if (most >= PaintingsEndingRound) return now;
  // Without an order every artist is as likely to be paid; the closer the round is to its
  // end, the more the present order tells.
  const double even = PaidShare * (runningTotal(r, artistNumber) + MeanPayout);
  const double certainty = most / static_cast<double>(PaintingsEndingRound);
  return certainty * now + (1 - certainty) * even;
}

// Sealed and once-around bids are given once, so they are the whole limit; an open bid goes
// up one step at a time.
BidAnswer ValuePlayer::bidOrPass(Game& g, int seat)
{
  const DorisAsked asked = dorisAsked(g);
  const int limit = std::min(limitFor(g, seat), highestAmount(g, seat));
  if (!asked.mayBid || limit < g.MinBid || limit <= 0) return {};
  if (asked.takeOrLeave) return {std::nullopt, true};
  switch (homeOf(lotKind(g)).bidForm) {
    case BidForm::Rising: return {static_cast<int>(g.MinBid), true};
    case BidForm::NoLot:
    case BidForm::Sealed:
    case BidForm::OnceAround:
    case BidForm::SetPrice: break;
  }
  return {limit, true};
}

int ValuePlayer::bidLimit(Game& g, int seat) { return limitFor(g, seat); }

// Keeps the limit it named: its foresight has counted the rest of the round already.
int ValuePlayer::nextSellersLimit(Game& /*g*/, int /*seat*/, int limit) { return limit; }

int ValuePlayer::fixedPrice(Game& g, int seat)
{
  const int a = artist(static_cast<int>(g.AucCard));
  const int lot = lotIsDouble(g) ? 2 : 1;
  const int price = static_cast<int>(std::lround(lot * ValueShare * foreseenPayout(g, soldCount(g), a, lot)));
  const auto [least, most] = amountsAllowed(g, seat);
  return std::clamp(price, least, std::max(least, most));
}

Offer ValuePlayer::offerCard(Game& g, int seat) { return chooseOffer(g, seat); }

SecondCard ValuePlayer::secondCard(Game& g, int seat) { return {partnerOf(g, seat, static_cast<int>(g.AucCard))}; }

// Adds a single to another seat's lone double when it has one and the pair leaves the round
// running: the pair is then the seat's to sell.
int ValuePlayer::completeLoneDouble(Game& g, int seat)
{
  const int a = artist(static_cast<int>(g.AucCard));
  const int partner = partnerOf(g, seat, static_cast<int>(g.AucCard));
  return partner && soldCount(g)[a] + 2 < PaintingsEndingRound ? partner : 0;
}

// It raises the end-of-round question only with a card it chose to end the round with, and
// gives up a lone double only on purpose.
bool ValuePlayer::answersYes(Game& /*g*/, int /*seat*/, const std::string& /*question*/) { return true; }

}  // namespace canvora
