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
  if (least > most || count <= 0) return amounts;
  for (int k = 0; k < count; ++k) {
    const int amount =
        count == 1 ? least
                   : least + static_cast<int>((static_cast<long>(most - least) * k + (count - 1) / 2) / (count - 1));
    if (std::find(amounts.begin(), amounts.end(), amount) == amounts.end()) amounts.push_back(amount);
  }
  return amounts;
}

class Candidates {
public:
  explicit Candidates(int most) : most_(most) {}
  void add(const Move& move)
  {
    if (static_cast<int>(moves_.size()) < most_ && std::find(moves_.begin(), moves_.end(), move) == moves_.end())
      moves_.push_back(move);
  }
  int room() const { return most_ - static_cast<int>(moves_.size()); }
  std::vector<Move> take() { return std::move(moves_); }

private:
  int most_;
  std::vector<Move> moves_;
};

std::vector<int> singlesOf(const GameRecord& r, int artistNumber)
{
  std::vector<int> singles;
  for (int n : handCards(r, HumanSeat))
    if (artist(n) == artistNumber && !isDoubleCard(n)) singles.push_back(n);
  return singles;
}

// Every lot the hand can open, the evaluator's best first.
void addOffers(Game& seen, Candidates& moves)
{
  const int n = SetUpHand(seen, HumanSeat, 0);
  std::vector<std::pair<float, int>> ranked;
  for (int k = 1; k <= n; ++k)
    ranked.emplace_back(seen.handScores[HandRow::Score][k], static_cast<int>(seen.handScores[HandRow::Card][k]));
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [score, card] : ranked) {
    if (isDoubleCard(card))
      for (int single : singlesOf(seen, artist(card))) moves.add(Move{.offer = {card, single}});
    moves.add(Move{.offer = {card, 0}});
  }
}

void addAmounts(Candidates& moves, int least, int most, bool typed)
{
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
    case TurnState::AwaitingBid: return !bidStands(g) && !passStands(g) && dorisAsked(g).mayBid;
    default: return false;
  }
}

std::vector<Move> candidatesFor(Game& seen, SeatPlayer& base, int most)
{
  Candidates moves(std::max(most, 1));
  const int seat = HumanSeat;
  switch (seen.turnState()) {
    case TurnState::HumanPicks: {
      Offer offer = base.offerCard(seen, seat);
      if (offer.card && isDoubleCard(offer.card) && !offer.second) {
        seen.AucCard = static_cast<Int>(offer.card);
        offer.second = base.secondCard(seen, seat).card;
        seen.AucCard = 0;
      }
      moves.add(Move{.offer = offer});
      addOffers(seen, moves);
      break;
    }
    case TurnState::HumanPicksSecond:
      moves.add(Move{.second = base.secondCard(seen, seat)});
      for (int single : singlesOf(seen, artist(seen.AucCard))) moves.add(Move{.second = {single}});
      moves.add(Move{.second = {0}});
      break;
    case TurnState::HumanMayComplete:
      moves.add(Move{.completion = base.completeLoneDouble(seen, seat)});
      for (int single : singlesOf(seen, artist(seen.AucCard))) moves.add(Move{.completion = single});
      moves.add(Move{.completion = 0});
      break;
    case TurnState::HumanSetsPrice:
      moves.add(Move{.price = base.fixedPrice(seen, seat)});
      addAmounts(moves, 1, highestAmount(seen, seat), false);
      break;
    case TurnState::AwaitingBid: {
      if (!dorisDecides(seen)) break;
      moves.add(Move{.bid = base.bidOrPass(seen, seat)});
      moves.add(Move{.bid = {}});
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

}  // namespace canvora
