// The screen reader's words for controls whose words the window's own tests do not hear: a
// hand of one card, the seats' hands, the pictures, the panel as one sentence and the
// buttons' descriptions.

#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "model/SpokenNames.h"

using namespace canvora;

namespace {

Spoken spokenOf(const GameRecord& r, const Board& b, const std::string& control)
{
  return spokenFor(r, b, readControlName(b, control));
}

TEST(SpokenNames, WordsOfControlsAsTheBoardShowsThem)
{
  // The counts are heard from the facts they are drawn from, whatever their labels say.
  GameRecord r;
  r.table.seatsDrawn = true;
  r.table.handCountShown = {0, 1, 12, 0};
  r.table.boughtShown[3][2] = 2;
  r.table.valueShown[2][1] = 30;
  for (const int k : {1, 2, 3}) r.table.handSlotShown[k] = true;
  r.table.handSlotCard[2] = 1;  // Ambrell's first card, a double
  Board b = initialBoard();
  b.CardsInHandLbl[1].caption = "garbled";
  b.CardsBoughtLbl[12].caption = "garbled";
  b.ValueLbl[5].caption = "garbled";
  b.myHand[2].tooltip = "garbled";
  b.myHand[9].visible = true;
  b.BidPic.picture = cardFacePicture(1, AuctionKind::Hidden);
  b.WorthLbl[2].tooltip = "Tuvo's values";
  const struct {
    const char* control;
    const char* name;
    const char* description;
  } cases[] = {
      {"CardsInHandLbl(1)", "Axel holds 1 card", ""},
      {"CardsInHandLbl(2)", "Beatrix holds 12 cards", ""},
      {"CardsInHandLbl(3)", "Clemens holds 0 cards", ""},
      {"Shape4", "Axel's hand", ""},
      {"bShape", "Beatrix's hand", ""},
      {"Shape3", "Clemens's hand", ""},
      {"Line1", "Your hand", ""},
      {"Image3", "Painting by Marisel", ""},
      {"BidBox", "Your bid", "Type an amount; Up and Down change it by 1; Enter bids"},
      {"CanSecond", "Cancel Double", "Take back the double and choose another painting"},
      {"NoSecondCard", "No Second Card", "Offer the double alone"},
      {"window", "Canvora", ""},
      {"status", "Status line", ""},
      {"Shape1", "Auction: Artist, Auction Type, Seller:, High:", ""},
      {"BidPic", "On auction: Hidden Ambrell", ""},
      {"BidPicDub", "On auction: ", ""},
      {"c(2)", "Clemens bought 2 Tuvo", "paintings of Tuvo bought this round"},
      {"ValueLbl(5)", "Tuvo, round 1: 30", ""},
      {"myHand(2)", "Double Ambrell, card 2 of 3", ""},
      {"ValueLbl(6)", "Tuvo, round 2: not valued yet", ""},
      {"Label3", "Tuvo", "values by round"},
      {"WorthLbl(2)", "Tuvo, values so far 30", "Tuvo's values"},
      {"nameLbl(2)", "Beatrix", ""},
  };
  for (const auto& c : cases) {
    const Spoken spoken = spokenOf(r, b, c.control);
    EXPECT_EQ(spoken.name, c.name) << c.control;
    EXPECT_EQ(spoken.description, c.description) << c.control;
  }

  // Before the seats are first drawn, no count shows.
  EXPECT_EQ(spokenOf(GameRecord{}, b, "CardsInHandLbl(3)").name, "Clemens's hand size");

  // A panel of empty lines is heard as the panel alone.
  for (Control* line : {&b.AW_ArtName, &b.AW_AucType, &b.AW_Seller, &b.AW_High}) line->caption = "";
  EXPECT_EQ(spokenOf(r, b, "Shape1").name, "Auction");
}

}  // namespace
