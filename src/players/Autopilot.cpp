#include "players/Autopilot.h"

#include "ai/HandEvaluator.h"
#include "ai/Network.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "model/ScratchKept.h"
#include "players/HandActions.h"
#include "rules/Bidding.h"
#include "rules/DoubleAuction.h"
#include "rules/Events.h"
#include "rules/Limits.h"
#include "rules/LotText.h"

namespace canvora {
namespace {

struct Offer {
  int card = 0;
  int partner = 0;
};

Offer chooseOffer(Game& g)
{
  const ScratchKept kept(g);
  const int n = SetUpHand(g, HumanSeat, 0);
  Offer offer;
  int best = 1;
  for (int k = 2; k <= n; ++k)
    if (g.HandEval[7][k] > g.HandEval[7][best]) best = k;
  if (n > 0) offer.card = static_cast<int>(g.HandEval[1][best]);
  if (offer.card && isDoubleCard(offer.card))
    for (int k = 1; k <= n; ++k) {
      const int card = static_cast<int>(g.HandEval[1][k]);
      if (artist(card) == artist(offer.card) && !isDoubleCard(card)) offer.partner = card;
    }
  return offer;
}

// The single the evaluator would add to another seat's lone double, 0 for none worth it.
int chooseCompletion(Game& g)
{
  const ScratchKept kept(g);
  const int card = bestCompletion(g, SetUpHand(g, HumanSeat, g.AucCard));
  return card;
}

bool pickSecondCard(Game& g, int partner)
{
  if (partner && handled(doubleClickHand(g, slotOf(g, partner)))) return true;
  return click(g, "NoSecondCard");
}

bool offerPainting(Game& g)
{
  const Offer offer = chooseOffer(g);
  if (!offer.card || !handled(doubleClickHand(g, slotOf(g, offer.card)))) return false;
  if (g.GameState == State::HumanPicksSecond) return pickSecondCard(g, offer.partner);
  return true;
}

struct LotValue {
  int kind, artistNumber, topValue;
  bool isDouble;
};

LotValue valueOfLot(const GameRecord& r)
{
  const int a = artist(static_cast<int>(r.AucCard));
  return {lotKind(r), a, topValueOf(r, a), lotIsDouble(r)};
}

int ownLimit(Game& g)
{
  const ScratchKept kept(g);
  const LotValue lot = valueOfLot(g);
  const float N = calcneurons(g, HumanSeat, lot.kind, lot.artistNumber, lot.isDouble ? -1 : 0, g.CurSeller, -1);
  return computerLimit(N, lot.topValue, lot.isDouble, g.CurSeller == HumanSeat, g.Money[HumanSeat]);
}

int ownFixedPrice(Game& g)
{
  const ScratchKept kept(g);
  const LotValue lot = valueOfLot(g);
  const float N = calcneurons(g, HumanSeat, lot.kind, lot.artistNumber, lot.isDouble ? -1 : 0, 0, -1);
  const float F = g.PlayParamA[21][g.ParamSet[HumanSeat]];
  return computerFixedPrice(N, F, lot.topValue, lot.isDouble, g.Money[HumanSeat]);
}

bool setPrice(Game& g)
{
  typeIntoBidBox(g, std::to_string(ownFixedPrice(g)));
  return click(g, "BW_confirm");
}

bool answerAuction(Game& g)
{
  if (!bidStands(g) && !passStands(g)) {
    const int limit = ownLimit(g);
    const int kind = lotKind(g);
    bool bid = false;
    if (kind == Kind::Hidden) {
      const int amount = std::max<int>(std::min<int>(limit, g.MaxBid), g.MinBid);
      typeIntoBidBox(g, std::to_string(amount));
      bid = limit >= g.MinBid && click(g, "BidButton") && bidStands(g);
    } else if (kind == Kind::FixedPrice) {
      bid = limit >= g.MinBid && click(g, "BidButton") && bidStands(g);
    } else if (limit >= g.MinBid && g.MinBid <= g.MaxBid) {
      typeIntoBidBox(g, std::to_string(g.MinBid));
      bid = click(g, "BidButton") && bidStands(g);
    }
    if (!bid && !click(g, "AW_pass")) return false;
  }
  return click(g, "BW_confirm");
}

}  // namespace

// Its own moves raise the boxes on purpose (ending the round with its chosen card, giving up
// a lone double), so it answers Yes.
bool Autopilot::answersYes() { return true; }
bool Autopilot::offerACard(Game& g) { return offerPainting(g); }
bool Autopilot::addASecondCard(Game& g) { return pickSecondCard(g, chooseOffer(g).partner); }
bool Autopilot::answerALoneDouble(Game& g)
{
  const int card = chooseCompletion(g);
  if (card && handled(doubleClickHand(g, slotOf(g, card)))) return true;
  return click(g, "NoSecondCard");
}
bool Autopilot::setAFixedPrice(Game& g) { return setPrice(g); }
bool Autopilot::bidOrPass(Game& g) { return answerAuction(g); }

bool autopilotStep(Game& g)
{
  Autopilot autopilot;
  return autopilot.step(g);
}

bool autoplay(Game& g, int maxSteps)
{
  Autopilot autopilot;
  return playToEnd(g, autopilot, maxSteps);
}

}  // namespace canvora
