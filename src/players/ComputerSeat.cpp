/*
 * Puts the computer seats' judgement behind the SeatPlayer calls. The hand that SetUpHand lays out
 * in g.handScores is scored to choose offers and lone-double completions, while calcneurons feeds
 * computerLimit and computerFixedPrice for limits and prices. chooseComputerLot can overwrite
 * scores in g.handScores while it searches, so those scratch tables may be left changed.
 * handOverSeat and handOverComputerSeats fill seats 1 up to HumanSeat, and g.replay exists only
 * while some seat there replays handlers.
 */
#include "players/ComputerSeat.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/HandEvaluator.h"
#include "ai/Network.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "players/Limits.h"
#include "rules/Bidding.h"
#include "rules/LotOnOffer.h"

namespace canvora {
namespace {

// What the pricing calls need to know about the lot on offer, read once from AucCard.
struct LotValue {
  AuctionKind kind;
  int artistNumber, topValue;
  bool isDouble;
};

LotValue valueOfLot(const GameRecord& r)
{
  const int a = artist(static_cast<int>(r.AucCard));
  return {lotKind(r), a, topValueOf(r, a), lotIsDouble(r)};
}

}  // namespace

Offer chooseComputerLot(Game& g, int n)
{
  Offer offer{0, 0};
  const auto& cardAt = g.handScores[HandRow::Card];
  auto& score = g.handScores[HandRow::Score];
  // Repeats only when a double without a single of its artist had a nonzero score; zeroing that
  // score lets the next pass choose another card, and if nothing beats 0 the double goes up alone.
  for (;;) {
    float best = score[1];
    for (int k = 2; k <= n; ++k) best = score[k] > best ? score[k] : best;
    std::vector<int> tied;
    for (int k = 1; k <= n; ++k)
      if (score[k] == best) tied.push_back(k);
    // The draw is treated as 1-based: with three tied columns, a draw of 2 picks tied[1].
    const int e = tied[randomDraw(*g.random, static_cast<int>(tied.size())) - 1];
    offer.card = static_cast<int>(cardAt[e]);
    if (!isDoubleCard(offer.card)) return offer;
    const int a = artist(offer.card);
    for (int k = 1; k <= n; ++k) {
      const int card = static_cast<int>(cardAt[k]);
      // The last matching column wins, so later columns of that artist replace earlier ones.
      if (artist(card) == a && !isDoubleCard(card)) offer.second = card;
    }
    // Example: a double scored 4 with no single of its artist gets score 0, and the search runs
    // again.
    if (*offer.second != 0 || score[e] == 0) return offer;
    score[e] = 0;
  }
}

int bestCompletion(const GameRecord& r, int m)
{
  const auto& cardAt = r.handScores[HandRow::Card];
  const auto& score = r.handScores[HandRow::Score];
  int best = 0;  // column 0 reads 0: only a positive score completes
  for (int k = 1; k <= m; ++k)
    if (!isDoubleCard(static_cast<int>(cardAt[k])) && score[k] > score[best]) best = k;
  return best == 0 ? 0 : static_cast<int>(cardAt[best]);
}

Offer ComputerSeat::offerCard(Game& g, int seat)
{
  const int n = SetUpHand(g, seat, 0);
  // An empty hand offers nothing instead of reading column 1.
  if (n == 0) return {};
  return chooseComputerLot(g, n);
}

// As with its own pick: the seat's highest-numbered single of the double's artist.
SecondCard ComputerSeat::secondCard(Game& g, int seat)
{
  // Scans every card in ascending number, so the last match, the highest-numbered single, is kept;
  // the default SecondCard comes back when the seat holds none.
  const int a = artist(static_cast<int>(g.AucCard));
  SecondCard second;
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == seat && artist(n) == a && !isDoubleCard(n)) second.card = n;
  return second;
}

// Passing the lot's card lays the hand out in completion mode, and the count SetUpHand returns
// bounds the search.
int ComputerSeat::completeLoneDouble(Game& g, int seat) { return bestCompletion(g, SetUpHand(g, seat, g.AucCard)); }

int ComputerSeat::bidLimit(Game& g, int seat)
{
  const LotValue lot = valueOfLot(g);
  const float networkOutput =
      calcneurons(g, seat, lot.artistNumber, lot.isDouble ? LotSize::Double : LotSize::Single, g.CurSeller);
  // Whether this seat is the seller, and its money, are both handed to computerLimit along with
  // the network output.
  return computerLimit(networkOutput, lot.topValue, lot.isDouble, seat == g.CurSeller, g.Money[seat]);
}

int ComputerSeat::nextSellersLimit(Game& g, int seat, int limit) { return nextSellersCap(g, seat, limit); }

int ComputerSeat::fixedPrice(Game& g, int seat)
{
  const LotValue lot = valueOfLot(g);
  // Unlike bidLimit, this passes 0 instead of CurSeller to calcneurons.
  const float networkOutput =
      calcneurons(g, seat, lot.artistNumber, lot.isDouble ? LotSize::Double : LotSize::Single, 0);
  // The factor comes from the seat's own parameter set, chosen by ParamSet[seat].
  const float priceFactor = g.PlayParamA[21][g.ParamSet[seat]];
  return computerFixedPrice(networkOutput, priceFactor, lot.topValue, lot.isDouble, g.Money[seat]);
}

// At the window it bids while its limit reaches the lowest bid allowed: that lowest bid, or
// in a hidden auction, given once, its whole limit.
BidAnswer ComputerSeat::bidOrPass(Game& g, int seat)
{
  const DorisAsked asked = dorisAsked(g);
  const int limit = bidLimit(g, seat);
  // A limit under the lowest bid allowed always passes, whatever the auction form.
  if (!asked.mayBid || limit < g.MinBid) return {};
  // A take-or-leave offer carries no amount, only the acceptance.
  if (asked.takeOrLeave) return {std::nullopt, true};
  const int most = std::min<int>(g.MaxBid, g.Money[seat]);
  // Passes when the seat cannot reach the lowest bid within the upper bound and its money.
  if (g.MinBid > most) return {};
  switch (homeOf(lotKind(g)).bidForm) {
    // limit and most are both at least MinBid here; for example, limit 40, MaxBid 30 and money 50
    // bid 30.
    case BidForm::Sealed: return {std::min(limit, most), true};
    case BidForm::OnceAround:
    case BidForm::Rising:
    case BidForm::SetPrice:
    case BidForm::NoLot: break;
  }
  return {static_cast<int>(g.MinBid), true};
}

// The boxes its own moves raise (ending the round, giving up a lone double) ask what it meant.
bool ComputerSeat::answersYes(Game& /*g*/, int /*seat*/, const std::string& /*question*/) { return true; }

void handOverSeat(Game& g, int seat, std::unique_ptr<SeatPlayer> player)
{
  // Seat 0, and HumanSeat upward, are refused with an exception before anything changes.
  if (seat < 1 || seat >= HumanSeat) throw std::logic_error("no computer seat " + std::to_string(seat));
  g.seatPlayer[static_cast<std::size_t>(seat)] = std::move(player);
  bool replays = false;
  // Checks every computer seat, not only the one replaced, so any one seat that replays keeps the
  // replay point.
  for (int s = 1; s < HumanSeat; ++s) replays = replays || (g.seatPlayer[s] && g.seatPlayer[s]->replaysHandlers());
  if (!replays)
    g.replay.reset();
  else if (!g.replay)
    g.replay = std::make_shared<ReplayPoint>();
}

void handOverComputerSeats(Game& g)
{
  for (int seat = 1; seat < HumanSeat; ++seat) g.seatPlayer[seat] = std::make_unique<ComputerSeat>();
  // Drops the replay point outright instead of asking each new seat, as handOverSeat does.
  g.replay.reset();
}

}  // namespace canvora
