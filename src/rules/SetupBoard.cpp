/*
 * Redraws the seat displays from where each card lies. setupboard returns the tiles to their built
 * places, tallies CardLoc into captions, then packs each seat's tiles. Packing reads those
 * captions to choose which tiles stay. Because packing shifts controls by offsets, it must start
 * from the reset places.
 */
#include "rules/SetupBoard.h"

#include <algorithm>
#include <vector>

#include "model/Catalogue.h"
#include "model/NumberForms.h"

namespace canvora {
namespace {

constexpr int TilePitch = 56;
constexpr int HalfPitch = 28;

void show(Control& c, bool visible) { c.visible = visible; }

// Resets each set only along the axis it is packed on, back to its built place. Without this,
// every redraw would shift the tiles again from where the last redraw left them.
void restoreBasePlaces(Board& b)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    b.a[k].top = b.c[k].top = 80 + TilePitch * k;
    b.CardsBoughtLbl[k].top = b.CardsBoughtLbl[10 + k].top = 88 + TilePitch * k;
    b.b[k].left = b.CardsBoughtLbl[5 + k].left = 224 + TilePitch * k;
    b.d[k].left = b.CardsBoughtLbl[15 + k].left = 88 + TilePitch * k;
  }
}

// A column of tiles packs upwards over the artists nobody bought.
void packColumn(std::array<Control, 6>& tiles, Board& b, int labelBase)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    Control& label = b.CardsBoughtLbl[labelBase + k];
    const bool bought = readNumber(label.caption) != 0;
    show(tiles[k], bought);
    show(label, bought);
    if (bought) continue;
    // With artist 2 unbought, tile 3 rises from top 248 to 192, where tile 2 stood.
    for (int below = k + 1; below <= ArtistCount; ++below) {
      tiles[below].top -= TilePitch;
      b.CardsBoughtLbl[labelBase + below].top -= TilePitch;
    }
  }
}

// A row of tiles closes in on its middle over the artists nobody bought; the hand
// marker, if any, keeps one pitch to the left of the first tile.
void packRow(std::array<Control, 6>& tiles, Board& b, int labelBase, Control* marker, Control* markerLabel)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    Control& label = b.CardsBoughtLbl[labelBase + k];
    const bool bought = readNumber(label.caption) != 0;
    if (bought) {
      show(tiles[k], true);
      show(label, true);
      continue;
    }
    if (marker) {
      marker->left += HalfPitch;
      markerLabel->left += HalfPitch;
    }
    show(tiles[k], false);
    show(label, false);
    for (int i = 1; i <= ArtistCount; ++i) {
      if (i == k) continue;
      // With artist 1 unbought in row b, tile 2 moves from left 336 to 308, and the marker moves
      // from 224 to 252.
      const int shift = i > k ? -HalfPitch : HalfPitch;
      tiles[i].left += shift;
      b.CardsBoughtLbl[labelBase + i].left += shift;
    }
  }
}

void showHumanHand(Board& b, const std::vector<int>& hand)
{
  // At most HandSlots cards are shown, in ascending card number; the slots after them are hidden.
  const int shown = static_cast<int>(std::min<std::size_t>(hand.size(), HandSlots));
  for (int j = 1; j <= HandSlots; ++j) {
    Control& slot = b.myHand[j];
    if (j > shown) {
      slot.visible = false;
      continue;
    }
    const int card = hand[j - 1];
    const int a = artist(card);
    const int kind = typeofauction(card);
    slot.picture = cardFacePicture(a, kind);
    slot.visible = true;
    slot.tooltip = std::string(KindWord[kind]) + std::string(ArtistName[a]) + " ";
  }
}

}  // namespace

void setupboard(Game& g)
{
  Board& b = g.board;
  show(b.CardsInHandLbl[1], true);
  show(b.CardsInHandLbl[3], true);
  show(b.bShape, false);
  show(b.CardsInHandLbl[2], false);
  // Both go back to left 224 before packRow, which moves them right by half a pitch for each
  // unbought artist.
  b.bShape.left = b.CardsInHandLbl[2].left = 224;
  restoreBasePlaces(b);

  std::array<int, 4> handSize{};
  std::array<int, 21> bought{};
  std::vector<int> humanHand;
  // A bought card counts at index (code - 5) * 5 + artist. For example, code 6 with artist 2 gives
  // 7, one of the labels packed with row b.
  for (int n = 1; n <= CardCount; ++n) {
    const Int code = g.CardLoc[n];
    if (code >= 1 && code <= 3)
      ++handSize[code];
    else if (code == HumanSeat)
      humanHand.push_back(n);
    else if (code >= Loc::FirstBought && code <= Loc::LastBought)
      ++bought[(code - 5) * 5 + artist(n)];
  }
  for (int s = 1; s <= 3; ++s) b.CardsInHandLbl[s].caption = lastChars(handSize[s], 2);
  for (int i = 1; i <= 20; ++i) b.CardsBoughtLbl[i].caption = displayForm(bought[i]);
  showHumanHand(b, humanHand);

  packColumn(b.a, b, 0);
  packColumn(b.c, b, 10);
  packRow(b.b, b, 5, &b.bShape, &b.CardsInHandLbl[2]);
  show(b.bShape, true);
  show(b.CardsInHandLbl[2], true);
  packRow(b.d, b, 15, nullptr, nullptr);

  b.nameLbl[4].caption = "Doris (" + moneyForm(g.Money[HumanSeat]) + ")";
}

}  // namespace canvora
