#include <array>
#include <optional>

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/NumberForms.h"
#include "model/RuleNumbers.h"
#include "model/ScratchKept.h"
#include "players/ComputerSeat.h"
#include "rules/LotOnOffer.h"

namespace canvora {
namespace {

// The value one painting of the lot's artist would get if the next seller ended the round
// with a card of artist v: the paintings are ranked as at the round's end (rankArtists), but
// counted differently, since the round has not ended: the lot counts as bought, as the seat
// asking would buy it, and v's count is the five that would end the round. Unlike the
// round's end it gives the second and third places even to an artist without paintings;
// that never changes the answer, as the lot's artist holds at least one and ranks above
// every such artist.
int foreseenValue(const GameRecord& r, const std::array<double, 6>& count, int v, int lotArtist)
{
  std::array<int, 6> paintings{};
  for (int a = 1; a <= ArtistCount; ++a) paintings[a] = static_cast<int>(count[a]);
  paintings[v] = PaintingsEndingRound;
  const std::array<int, 6> order = rankArtists(paintings);
  int E = 0;
  for (int p = 1; p <= PaidPlaces; ++p)
    if (order[p] == lotArtist) E = PayoutOfPlace[p];
  if (E != 0) E += runningTotal(r, lotArtist);
  return E;
}

}  // namespace

std::optional<int> foreseenLotValue(const GameRecord& r, int n, const std::array<double, 6>& count, int lotArtist)
{
  const auto& cardAt = r.handScores[HandRow::Card];
  const auto& score = r.handScores[HandRow::Score];
  std::array<bool, 6> playableAlone{};
  for (int k = 1; k <= n; ++k) {
    const int card = static_cast<int>(cardAt[k]);
    if (!isDoubleCard(card)) playableAlone[artist(card)] = true;
  }
  double best = -10000;
  for (int k = 1; k <= n; ++k) {
    const int card = static_cast<int>(cardAt[k]);
    const bool eligible = !isDoubleCard(card) || playableAlone[artist(card)];
    if (eligible && score[k] > best) best = static_cast<double>(bankersRound(score[k]));
  }
  // Only a whole-number top score can match; a fractional one never ends the search.
  for (int k = 1; k <= n; ++k) {
    const int card = static_cast<int>(cardAt[k]);
    const int a = artist(card);
    const bool endsRound = count[a] + (isDoubleCard(card) ? 2 : 1) >= PaintingsEndingRound;
    if (score[k] == best && a != lotArtist && endsRound) return foreseenValue(r, count, a, lotArtist);
  }
  return std::nullopt;
}

int nextSellersCap(Game& g, int next, int limit)
{
  const int lotArtist = artist(static_cast<int>(g.AucCard));

  std::array<double, 6> count{};
  for (int n = 1; n <= CardCount; ++n)
    if (Loc::isBought(g.CardLoc[n])) count[artist(n)] += 1;
  count[lotArtist] += lotIsDouble(g) ? 2 : 1;

  // The lot's cards are recoded as the next seller's purchase while its hand is weighed; the
  // codes and the evaluator's tables are given back after. The network's cells and its last
  // output stay as the weighing leaves them: the rules take that output back from the seat's
  // table, and the card evaluator reads it (a fixed-price card's bonus).
  const ScratchKept kept(g, ScratchKept::NetworkCellsStay);
  const Int aucCardCode = g.AucCard ? g.CardLoc[g.AucCard] : 0;
  const Int secondCardCode = g.SecondCard ? g.CardLoc[g.SecondCard] : 0;
  setLotCode(g, Loc::boughtBy(next));
  const int n = SetUpHand(g, next, 0);
  if (n > 0) {
    if (const std::optional<int> E = foreseenLotValue(g, n, count, lotArtist); E && limit >= *E)
      limit = *E - 1 < 0 ? 0 : *E - 1;
  }
  if (g.AucCard) g.CardLoc[g.AucCard] = aucCardCode;
  if (g.SecondCard) g.CardLoc[g.SecondCard] = secondCardCode;
  return limit;
}

}  // namespace canvora
