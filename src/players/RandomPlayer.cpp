#include "players/RandomPlayer.h"

#include <vector>

#include "model/Catalogue.h"
#include "players/HandActions.h"

namespace canvora {
namespace {

// The artist whose second painting is wanted: that of the double on offer.
int wantedArtist(const GameRecord& r) { return artist(static_cast<int>(r.AucCard)); }

}  // namespace

int RandomPlayer::amount(const GameRecord& r, int seat)
{
  const auto [low, high] = amountsAllowed(r, seat);
  return high <= low ? low : low + randomDraw(random_, high - low + 1) - 1;
}

Offer RandomPlayer::offerCard(Game& g, int seat)
{
  const std::vector<int> hand = handCards(g, seat);
  if (hand.empty()) return {};
  return {hand[static_cast<std::size_t>(randomDraw(random_, static_cast<int>(hand.size())) - 1)], std::nullopt};
}

// The singles of the double's artist, then none, then (for its own double) taking it back.
SecondCard RandomPlayer::chooseSecond(Game& g, int seat, bool mayTakeBack)
{
  std::vector<int> choices;
  for (int card : handCards(g, seat))
    if (card != g.AucCard && artist(card) == wantedArtist(g) && !isDoubleCard(card)) choices.push_back(card);
  const int cards = static_cast<int>(choices.size());
  const int pick = randomDraw(random_, cards + (mayTakeBack ? 2 : 1));
  if (pick <= cards) return {choices[static_cast<std::size_t>(pick - 1)]};
  return {0, pick == cards + 2};
}

// Keeps the limit it named: it has no reason to lower it.
int RandomPlayer::nextSellersLimit(Game& /*g*/, int /*seat*/, int limit) { return limit; }

BidAnswer RandomPlayer::bidOrPass(Game& g, int seat)
{
  const DorisAsked asked = dorisAsked(g);
  const bool mayBid = asked.mayBid && (asked.takeOrLeave || g.MinBid <= highestAmount(g, seat));
  if (!mayBid || randomDraw(random_, 2) != 1) return {};
  if (asked.takeOrLeave) return {std::nullopt, true};
  return {amount(g, seat), true};
}

bool RandomPlayer::answersYes(Game& /*g*/, int /*seat*/, const std::string& /*question*/)
{
  return randomDraw(random_, 2) == 1;
}

}  // namespace canvora
