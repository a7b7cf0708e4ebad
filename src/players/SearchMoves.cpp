/*
 * Draws up the moves a look-ahead weighs, both for Doris's seat (candidatesFor) and for a computer
 * seat asked a question (seatCandidatesFor). Each starts with the base player's own answer and
 * then adds alternatives. The alternatives are every offer the hand can open ranked by the hand
 * evaluator, each single of the auctioned artist, declining, and amounts spread evenly over the
 * allowed range. A Candidates list keeps insertion order, drops duplicates and ignores adds once
 * full, so the order of the add calls sets priority and amounts only fill the room left.
 */
#include "players/SearchMoves.h"

#include <algorithm>

#include "ai/HandEvaluator.h"
#include "model/Captions.h"
#include "model/Catalogue.h"
#include "players/HandActions.h"
#include "rules/LotOnOffer.h"

namespace canvora {
namespace {

// `count` whole amounts spread evenly from least to most, both included, each once.
std::vector<int> spread(int least, int most, int count)
{
  std::vector<int> amounts;
  // Empty when the range is reversed or there is no room left, so a full Candidates list gets no
  // amounts.
  if (least > most || count <= 0) return amounts;
  for (int k = 0; k < count; ++k) {
    // Rounds to the nearest step: spread(1, 10, 4) gives 1, 4, 7, 10. The product is taken in long
    // before dividing.
    const int amount =
        count == 1 ? least
                   : least + static_cast<int>((static_cast<long>(most - least) * k + (count - 1) / 2) / (count - 1));
    // Narrow ranges repeat values, so fewer than `count` may come back: spread(0, 2, 5) gives 0,
    // 1, 2.
    if (std::find(amounts.begin(), amounts.end(), amount) == amounts.end()) amounts.push_back(amount);
  }
  return amounts;
}

template <class Answer>
class Candidates {
public:
  explicit Candidates(int most) : most_(most) {}
  void add(const Answer& move)
  {
    // Adds beyond the cap or equal to one already held are silently dropped, so whatever is added
    // first survives.
    if (static_cast<int>(moves_.size()) < most_ && std::find(moves_.begin(), moves_.end(), move) == moves_.end())
      moves_.push_back(move);
  }
  // How many more adds can succeed; amounts are spread over exactly this many, though duplicates
  // may leave some unused.
  int room() const { return most_ - static_cast<int>(moves_.size()); }
  std::vector<Answer> take() { return std::move(moves_); }

private:
  int most_;
  std::vector<Answer> moves_;
};

std::vector<int> singlesOf(const GameRecord& r, int seat, int artistNumber)
{
  // The seat's non-double cards of that artist, in hand order: the cards that can go with a double
  // of it.
  std::vector<int> singles;
  for (int n : handCards(r, seat))
    if (artist(n) == artistNumber && !isDoubleCard(n)) singles.push_back(n);
  return singles;
}

// Every lot the seat's hand can open, the evaluator's best first.
template <class Answer, class MakeOffer>
void addOffers(Game& seen, int seat, Candidates<Answer>& moves, MakeOffer offer)
{
  // SetUpHand fills the evaluator's rows, and entries 1..n are read back as score and card.
  const int n = SetUpHand(seen, seat, 0);
  std::vector<std::pair<float, int>> ranked;
  for (int k = 1; k <= n; ++k)
    ranked.emplace_back(seen.handScores[HandRow::Score][k], static_cast<int>(seen.handScores[HandRow::Card][k]));
  // Stable, so cards with equal scores keep their hand order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [score, card] : ranked) {
    // A double yields one offer per single of its artist that could join it, then the offer of the
    // double alone.
    if (isDoubleCard(card))
      for (int single : singlesOf(seen, seat, artist(card))) moves.add(offer(Offer{card, single}));
    moves.add(offer(Offer{card, 0}));
  }
}

// An offer with its double's second card settled, as the base would settle it.
Offer offerOf(Game& seen, int seat, SeatPlayer& base)
{
  Offer offer = base.offerCard(seen, seat);
  // The base may name a double without its second card, which is then asked for separately.
  if (offer.card && isDoubleCard(offer.card) && !offer.second) {
    const Int before = seen.AucCard;
    // The base answers as if the double were on auction; AucCard is restored so the seen table is
    // left as it was.
    seen.AucCard = static_cast<Int>(offer.card);
    offer.second = base.secondCard(seen, seat).card;
    seen.AucCard = before;
  }
  return offer;
}

void addAmounts(Candidates<Move>& moves, int least, int most, bool typed)
{
  // A typed bid in an auction, otherwise a fixed price.
  for (int amount : spread(least, most, moves.room()))
    moves.add(typed ? Move{.bid = {amount, true}} : Move{.price = amount});
}

}  // namespace

bool dorisDecides(const Game& g)
{
  switch (g.turnState()) {
    case TurnState::HumanPicks:
    case TurnState::HumanPicksSecond:
    case TurnState::HumanSetsPrice:
    case TurnState::HumanMayComplete: return true;
    // An auction counts as her decision only while neither a bid nor a pass of hers stands and she
    // may bid; otherwise there is nothing to choose.
    case TurnState::AwaitingBid: return !bidStands(g) && !passStands(g) && dorisAsked(g).mayBid;
    default: return false;
  }
}

std::vector<Move> candidatesFor(Game& seen, SeatPlayer& base, int most)
{
  // At least one slot, so the base's answer always fits.
  Candidates<Move> moves(std::max(most, 1));
  const int seat = HumanSeat;
  switch (seen.turnState()) {
    case TurnState::HumanPicks:
      moves.add(Move{.offer = offerOf(seen, seat, base)});
      addOffers(seen, seat, moves, [](const Offer& offer) { return Move{.offer = offer}; });
      break;
    case TurnState::HumanPicksSecond:
      moves.add(Move{.second = base.secondCard(seen, seat)});
      // Her double's second card: the base's choice, each single of the artist, then none.
      for (int single : singlesOf(seen, seat, artist(seen.AucCard))) moves.add(Move{.second = {single}});
      moves.add(Move{.second = {0}});
      break;
    case TurnState::HumanMayComplete:
      moves.add(Move{.completion = base.completeLoneDouble(seen, seat)});
      for (int single : singlesOf(seen, seat, artist(seen.AucCard))) moves.add(Move{.completion = single});
      moves.add(Move{.completion = 0});
      break;
    case TurnState::HumanSetsPrice:
      moves.add(Move{.price = base.fixedPrice(seen, seat)});
      // Prices from 1 up to the most she may name.
      addAmounts(moves, 1, highestAmount(seen, seat), false);
      break;
    case TurnState::AwaitingBid: {
      if (!dorisDecides(seen)) break;
      // With most = 6, the base's bid and a pass leave room 4; with MinBid 5 and a highest amount
      // of 20, bids 5, 10, 15 and 20 follow, and any equal to the base's is dropped.
      moves.add(Move{.bid = base.bidOrPass(seen, seat)});
      moves.add(Move{.bid = {}});
      // A take-or-leave lot has no amount to name, so taking it is the only bid besides passing.
      if (dorisAsked(seen).takeOrLeave)
        moves.add(Move{.bid = {std::nullopt, true}});
      else
        addAmounts(moves, seen.MinBid, highestAmount(seen, seat), true);
      break;
    }
    default: break;
  }
  return moves.take();
}

std::vector<SeatAnswer> seatCandidatesFor(Game& seen, int seat, SeatCall call, SeatPlayer& base, int limit, int most)
{
  Candidates<SeatAnswer> answers(std::max(most, 1));
  const auto amount = [&](int a) { return SeatAnswer{.seat = seat, .call = call, .amount = a}; };
  // Amounts about the base's own: from half of it to half again, within 0 (or `least`) and `ceiling`.
  const auto addAbout = [&](int own, int least, int ceiling) {
    // The range keeps a width of at least 2 above own: own 10 spreads 5..15, own 1 spreads 0..3,
    // and both ends are capped by the seat's money.
    const int low = std::max(least, own / 2), high = std::min(ceiling, own + std::max(own / 2, 2));
    for (int a : spread(low, high, answers.room())) answers.add(amount(a));
  };
  const int money = seen.Money[seat];
  switch (call) {
    case SeatCall::Offer:
      answers.add(SeatAnswer{.seat = seat, .call = call, .offer = offerOf(seen, seat, base)});
      addOffers(seen, seat, answers,
                [&](const Offer& offer) { return SeatAnswer{.seat = seat, .call = call, .offer = offer}; });
      break;
    // Nothing is added, so the caller finds no candidates and falls back to the base.
    case SeatCall::Second: break;  // its offers always carry their second card
    case SeatCall::Completion:
      answers.add(amount(base.completeLoneDouble(seen, seat)));
      for (int single : singlesOf(seen, seat, artist(seen.AucCard))) answers.add(amount(single));
      answers.add(amount(0));
      break;
    case SeatCall::Limit: {
      const int own = base.bidLimit(seen, seat);
      answers.add(amount(own));
      // A limit of 0 is always weighed beside the base's.
      answers.add(amount(0));
      addAbout(own, 0, money);
      break;
    }
    case SeatCall::NextSellersLimit:
      answers.add(amount(base.nextSellersLimit(seen, seat, limit)));
      // Any value from 0 to the limit the next seller may lower.
      for (int a : spread(0, limit, answers.room())) answers.add(amount(a));
      break;
    case SeatCall::FixedPrice: {
      const int own = base.fixedPrice(seen, seat);
      answers.add(amount(own));
      addAbout(own, 0, money);
      break;
    }
  }
  return answers.take();
}

}  // namespace canvora
