/*
 * Turns the search player's weighed judgement of Doris's decision into hint figures. hintFor
 * judges the game, takes the best candidate and fills the facts by the turn state: an offer, a
 * second card, a completion, a fixed price, or else the auction, where auctionHint also weighs
 * each bid against passing. Prices and margins are the candidate's playout means, rounded to the
 * nearest whole number.
 */
#include "players/Hint.h"

#include <cmath>

#include "model/Captions.h"
#include "model/Catalogue.h"

namespace canvora {
namespace {

int rounded(double x) { return static_cast<int>(std::lround(x)); }

// The pass candidate is the one whose move places no bid; null when the judgement holds none.
const Judged* passOf(const Judgement& j)
{
  for (const Judged& m : j.moves)
    if (!m.move.bid.bids) return &m;
  return nullptr;
}

// The highest bid that ends her no worse off than passing, on the same deals.
int worthOf(const Judgement& j, const Judged& pass)
{
  int worth = -1;
  for (const Judged& m : j.moves)
    if (m.move.bid.bids && m.move.bid.typed && m.marginSum >= pass.marginSum)
      worth = std::max(worth, *m.move.bid.typed);
  return worth;
}

HintFacts auctionHint(const Game& g, const Judgement& j, const Judged& best)
{
  HintFacts f;
  const Judged* pass = passOf(j);
  // With no pass candidate the price shown is 0.
  f.price = pass ? rounded(pass->meanPrice()) : 0;
  f.least = g.MinBid;
  if (dorisAsked(g).takeOrLeave) {
    f.move = best.move.bid.bids ? HintMove::Take : HintMove::Leave;
    f.amount = g.MinBid;
    return f;
  }
  if (!best.move.bid.bids) {
    f.move = HintMove::Pass;
    return f;
  }
  f.move = HintMove::Bid;
  f.amount = best.move.bid.typed.value_or(g.MinBid);
  // Worth never falls below the amount bid: with a best bid of 30 and a bid of 45 whose margin sum
  // still matches passing, worth is 45.
  f.worth = std::max(pass ? worthOf(j, *pass) : f.amount, f.amount);
  return f;
}

HintFacts offerHint(const Judged& best)
{
  HintFacts f;
  const Offer& offer = best.move.offer;
  f.card = offer.card;
  f.second = offer.second.value_or(0);
  f.price = rounded(best.meanPrice());
  if (isDoubleCard(offer.card) && !f.second)
    f.move = HintMove::OfferAlone;
  else if (2 * best.sold < best.playouts)
    f.move = HintMove::OfferEndsRound;
  else
    f.move = f.second ? HintMove::OfferPair : HintMove::Offer;
  return f;
}

}  // namespace

std::optional<HintFacts> hintFor(const Game& g, SearchPlayer& search)
{
  if (!dorisDecides(g)) return std::nullopt;
  const Judgement j = search.judge(g, SearchPlayer::Lone::Weighed);
  // j.best indexes the chosen candidate in j.moves.
  const Judged& best = j.moves[static_cast<std::size_t>(j.best)];
  HintFacts f;
  switch (g.turnState()) {
    case TurnState::HumanPicks: f = offerHint(best); break;
    case TurnState::HumanPicksSecond:
      f.second = best.move.second.card;
      f.price = rounded(best.meanPrice());
      f.move = f.second ? HintMove::AddSecond : HintMove::NoSecond;
      break;
    case TurnState::HumanMayComplete:
      f.second = best.move.completion;
      f.move = f.second ? HintMove::Complete : HintMove::Decline;
      break;
    case TurnState::HumanSetsPrice:
      f.amount = best.move.price;
      // Sold to a seat other than Doris in at least half the playouts: 60 sold, 10 of them to
      // Doris, 96 playouts gives 100 >= 96, so PriceSells.
      f.move = 2 * (best.sold - best.boughtByDoris) >= best.playouts ? HintMove::PriceSells : HintMove::PriceKept;
      break;
    default: f = auctionHint(g, j, best); break;
  }
  f.margin = rounded(best.meanMargin());
  return f;
}

}  // namespace canvora
