#include "players/PassivePlayer.h"

#include <string>

#include "ai/HandEvaluator.h"
#include "players/HandActions.h"

namespace canvora {
namespace {

// The card of the lowest score the evaluator gives Doris's hand.
int leastValuedCard(Game& g)
{
  const ScratchKept kept(g);
  const int n = SetUpHand(g, HumanSeat, 0);
  int worst = 1;
  for (int k = 2; k <= n; ++k)
    if (g.HandEval[7][k] < g.HandEval[7][worst]) worst = k;
  const int card = n > 0 ? static_cast<int>(g.HandEval[1][worst]) : 0;
  return card;
}

bool pass(Game& g)
{
  // Pass may be disabled already, as when the human sells in a fixed-price auction and
  // must take the painting himself; Confirm settles either way.
  if (!passStands(g) && !bidStands(g)) click(g, "AW_pass");
  return click(g, "BW_confirm");
}

}  // namespace

// Its only questions come from offering a card that ends the round or giving up a lone
// double, both of which it means.
bool PassivePlayer::answersYes() { return true; }
bool PassivePlayer::offerACard(Game& g) { return doubleClickCard(g, leastValuedCard(g)); }
bool PassivePlayer::addASecondCard(Game& g) { return click(g, "NoSecondCard"); }
bool PassivePlayer::answerALoneDouble(Game& g) { return click(g, "NoSecondCard"); }
bool PassivePlayer::setAFixedPrice(Game& g)
{
  typeIntoBidBox(g, std::to_string(g.MinBid));
  return click(g, "BW_confirm");
}
bool PassivePlayer::bidOrPass(Game& g) { return pass(g); }

}  // namespace canvora
