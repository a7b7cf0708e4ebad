#include "players/RandomPlayer.h"

#include <string>
#include <vector>

#include "model/Catalogue.h"
#include "players/HandActions.h"

namespace canvora {
namespace {

// The artist whose second painting is wanted: that of the double on offer.
int wantedArtist(const GameRecord& r) { return artist(static_cast<int>(r.AucCard)); }

}  // namespace

int RandomPlayer::amount(const GameRecord& r)
{
  const int low = r.MinBid, high = highestAmount(r);
  return high <= low ? low : low + randomDraw(random_, high - low + 1) - 1;
}

bool RandomPlayer::chooseCard(Game& g)
{
  const std::vector<int> hand = handCards(g);
  if (hand.empty()) return false;
  return doubleClickCard(g, hand[static_cast<std::size_t>(randomDraw(random_, static_cast<int>(hand.size())) - 1)]);
}

// The singles of the double's artist, then No second card, then (for its own double) the
// button that takes the double back.
bool RandomPlayer::chooseSecond(Game& g, bool mayReturn)
{
  std::vector<int> choices;
  for (int card : handCards(g))
    if (card != g.AucCard && artist(card) == wantedArtist(g) && !isDoubleCard(card)) choices.push_back(card);
  const int cards = static_cast<int>(choices.size());
  const int pick = randomDraw(random_, cards + (mayReturn ? 2 : 1));
  if (pick <= cards) return doubleClickCard(g, choices[static_cast<std::size_t>(pick - 1)]);
  return click(g, pick == cards + 1 ? "NoSecondCard" : "CanSecond");
}

bool RandomPlayer::answer(Game& g)
{
  const TableFacts& t = g.table;
  if (!bidStands(g) && !passStands(g)) {
    const bool mayBid = t.bidOpen && (t.bidBoxOpen ? g.MinBid <= highestAmount(g) : true);
    if (mayBid && randomDraw(random_, 2) == 1) {
      if (t.bidBoxOpen) typeIntoBidBox(g, std::to_string(amount(g)));
      click(g, "BidButton");
    } else {
      click(g, "AW_pass");
    }
  }
  return click(g, "BW_confirm");
}

bool RandomPlayer::answersYes() { return randomDraw(random_, 2) == 1; }

bool RandomPlayer::setAFixedPrice(Game& g)
{
  typeIntoBidBox(g, std::to_string(amount(g)));
  return click(g, "BW_confirm");
}

}  // namespace canvora
