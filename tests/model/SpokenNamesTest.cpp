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
  const GameRecord r;
  Board b = initialBoard();
  b.CardsInHandLbl[1].caption = " 1";
  b.CardsInHandLbl[2].caption = "12";
  b.CardsBoughtLbl[12].caption = " 2";
  b.BidPic.picture = cardFacePicture(1, AuctionKind::Hidden);
  b.WorthLbl[2].tooltip = "Tuvo's values";
  const struct {
    const char* control;
    const char* name;
    const char* description;
  } cases[] = {
      {"CardsInHandLbl(1)", "Axel holds 1 card", ""},
      {"CardsInHandLbl(2)", "Beatrix holds 12 cards", ""},
      {"CardsInHandLbl(3)", "Clemens's hand size", ""},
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
      {"Label3", "Tuvo", "values by round"},
      {"WorthLbl(2)", "Tuvo, values so far 0", "Tuvo's values"},
      {"nameLbl(2)", "Beatrix", ""},
  };
  for (const auto& c : cases) {
    const Spoken spoken = spokenOf(r, b, c.control);
    EXPECT_EQ(spoken.name, c.name) << c.control;
    EXPECT_EQ(spoken.description, c.description) << c.control;
  }

  // A panel of empty lines is heard as the panel alone.
  for (Control* line : {&b.AW_ArtName, &b.AW_AucType, &b.AW_Seller, &b.AW_High}) line->caption = "";
  EXPECT_EQ(spokenOf(r, b, "Shape1").name, "Auction");
}

}  // namespace
