#include "players/PassivePlayer.h"

#include "ai/HandEvaluator.h"
#include "model/ScratchKept.h"

namespace canvora {

// The card of the lowest score the evaluator gives the hand.
Offer PassivePlayer::offerCard(Game& g, int seat)
{
  const ScratchKept kept(g);
  const int n = SetUpHand(g, seat, 0);
  int worst = 1;
  for (int k = 2; k <= n; ++k)
    if (g.handScores[HandRow::Score][k] < g.handScores[HandRow::Score][worst]) worst = k;
  const int card = n > 0 ? static_cast<int>(g.handScores[HandRow::Card][worst]) : 0;
  return {card, 0};
}

SecondCard PassivePlayer::secondCard(Game& /*g*/, int /*seat*/) { return {}; }
int PassivePlayer::completeLoneDouble(Game& /*g*/, int /*seat*/) { return 0; }
int PassivePlayer::bidLimit(Game& /*g*/, int /*seat*/) { return 0; }
int PassivePlayer::nextSellersLimit(Game& /*g*/, int /*seat*/, int limit) { return limit; }
int PassivePlayer::fixedPrice(Game& g, int /*seat*/) { return g.MinBid; }
BidAnswer PassivePlayer::bidOrPass(Game& /*g*/, int /*seat*/) { return {}; }
// Its only questions come from offering a card that ends the round or giving up a lone
// double, both of which it means.
bool PassivePlayer::answersYes(Game& /*g*/, int /*seat*/, const std::string& /*question*/) { return true; }

}  // namespace canvora
