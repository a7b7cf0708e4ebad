#include "players/Autopilot.h"

#include <algorithm>

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "model/ScratchKept.h"
#include "players/ComputerSeat.h"
#include "players/WindowSeat.h"
#include "rules/LotOnOffer.h"

namespace canvora {

// The best score of the hand, the first among equals, with the seat's highest-numbered
// single of a double's artist.
Offer Autopilot::offerCard(Game& g, int seat)
{
  const ScratchKept kept(g);
  const int n = SetUpHand(g, seat, 0);
  Offer offer{0, 0};
  int best = 1;
  for (int k = 2; k <= n; ++k)
    if (g.handScores[HandRow::Score][k] > g.handScores[HandRow::Score][best]) best = k;
  if (n > 0) offer.card = static_cast<int>(g.handScores[HandRow::Card][best]);
  if (offer.card && isDoubleCard(offer.card))
    for (int k = 1; k <= n; ++k) {
      const int card = static_cast<int>(g.handScores[HandRow::Card][k]);
      if (artist(card) == artist(offer.card) && !isDoubleCard(card)) offer.second = card;
    }
  return offer;
}

SecondCard Autopilot::secondCard(Game& g, int seat) { return {offerCard(g, seat).second.value_or(0)}; }

// The computer seats' own judgement, its traces wiped.
int Autopilot::completeLoneDouble(Game& g, int seat)
{
  const ScratchKept kept(g);
  return ComputerSeat().completeLoneDouble(g, seat);
}

int Autopilot::bidLimit(Game& g, int seat)
{
  const ScratchKept kept(g);
  return ComputerSeat().bidLimit(g, seat);
}

// Never asked at the window, where nobody sells after Clemens but Doris herself.
int Autopilot::nextSellersLimit(Game& /*g*/, int /*seat*/, int limit) { return limit; }

int Autopilot::fixedPrice(Game& g, int seat)
{
  const ScratchKept kept(g);
  return ComputerSeat().fixedPrice(g, seat);
}

// A hidden bid is its limit within the bounds, typed in even when it passes; a fixed price
// is taken within the limit; otherwise it bids the lowest amount allowed.
BidAnswer Autopilot::bidOrPass(Game& g, int seat)
{
  const int limit = bidLimit(g, seat);
  switch (homeOf(lotKind(g)).bidForm) {
    case BidForm::Sealed: return {std::max<int>(std::min<int>(limit, g.MaxBid), g.MinBid), limit >= g.MinBid};
    case BidForm::SetPrice: return {std::nullopt, limit >= g.MinBid};
    case BidForm::OnceAround:
    case BidForm::Rising:
    case BidForm::NoLot: break;
  }
  if (limit >= g.MinBid && g.MinBid <= g.MaxBid) return {static_cast<int>(g.MinBid), true};
  return {};
}

// Its own moves raise the boxes on purpose (ending the round with its chosen card, giving up
// a lone double), so it answers Yes.
bool Autopilot::answersYes(Game& /*g*/, int /*seat*/, const std::string& /*question*/) { return true; }

bool autopilotStep(Game& g)
{
  Autopilot autopilot;
  return step(g, autopilot);
}

bool autoplay(Game& g, int maxSteps)
{
  Autopilot autopilot;
  return playToEnd(g, autopilot, maxSteps);
}

}  // namespace canvora
