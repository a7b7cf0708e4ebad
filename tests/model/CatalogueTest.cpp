/*
 * Checks the fixed 70-card deck: each card number's artist and auction kind, how many cards each
 * kind and artist holds, how the card face pictures map to an artist and a kind, and finding an
 * artist by exact name. Card numbers outside the deck are clamped, not rejected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/Catalogue.h"

using namespace canvora;

TEST(Catalogue, ArtistBlockEdges)
{
  // Numbers outside the deck, as a driver script may ask, go to the first and last artists.
  const std::pair<int, int> cases[] = {{-40, 1}, {0, 1},  {1, 1},  {12, 1}, {13, 2}, {25, 2}, {26, 3},
                                       {39, 3},  {40, 4}, {54, 4}, {55, 5}, {70, 5}, {71, 5}, {9000, 5}};
  // The artist blocks end at cards 12, 25, 39, 54 and 70; every number below 1 goes to artist 1
  // and every number above 70 to artist 5.
  for (auto [card, expected] : cases) EXPECT_EQ(artist(card), expected) << "card " << card;
}

TEST(Catalogue, AuctionKindOfListedCards)
{
  const std::pair<int, int> cases[] = {{1, 1},  {13, 1}, {26, 1}, {42, 1}, {57, 1}, {9, 4},  {22, 4}, {36, 4}, {66, 4},
                                       {12, 5}, {25, 5}, {39, 5}, {54, 5}, {67, 5}, {70, 5}, {17, 2}, {46, 3}};
  for (auto [card, expected] : cases) EXPECT_EQ(kindNumber(auctionKindOf(card)), expected) << "card " << card;
  // Outside 1..70, every number reads as the double, kind number 1.
  for (const int outside : {-1, 0, 71, 9000})
    EXPECT_EQ(auctionKindOf(outside), AuctionKind::Double) << "card " << outside;
}

TEST(Catalogue, DeckHoldsTheKindsAndArtistsInTheirCounts)
{
  // Index 0 of each array is never counted, because kind numbers and artists both start at 1. The
  // five kinds add up as 12+14+14+14+16 = 70, and so do the artists as 12+13+14+15+16.
  std::array<int, 6> perKind{}, perArtist{};
  for (int n = 1; n <= 70; ++n) {
    ++perKind[kindNumber(auctionKindOf(n))];
    ++perArtist[artist(n)];
  }
  EXPECT_EQ(perKind, (std::array<int, 6>{0, 12, 14, 14, 14, 16}));
  EXPECT_EQ(perArtist, (std::array<int, 6>{0, 12, 13, 14, 15, 16}));
}

// Every picture 1..CardFaceCount is one artist's blank tile or one card face, and says which.
TEST(Catalogue, CardFacePicturesNameTheirArtistAndKind)
{
  std::vector<int> seen(CardFaceCount + 1, 0);
  for (int a = 1; a <= ArtistCount; ++a) {
    const int blank = blankTilePicture(a);
    ++seen.at(blank);
    EXPECT_EQ(artistOfFace(blank), a);
    EXPECT_FALSE(kindOfFace(blank).has_value()) << "blank tile of artist " << a;
    for (AuctionKind kind : AllAuctionKinds) {
      const int face = cardFacePicture(a, kind);
      ++seen.at(face);
      EXPECT_EQ(artistOfFace(face), a);
      EXPECT_EQ(kindOfFace(face), kind) << "artist " << a << ", kind " << kindNumber(kind);
    }
  }
  // A picture handed out twice, or never handed out, leaves its count off 1 and pulls this total
  // below CardFaceCount.
  EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), CardFaceCount) << "each picture once";
  EXPECT_EQ(cardFacePicture(5, AuctionKind::Open), 30) << "the shipped pictures are numbered so";
}

TEST(Catalogue, FindsAnArtistByItsNameOnly)
{
  for (int a = 1; a <= ArtistCount; ++a) EXPECT_EQ(artistNumbered(ArtistName[a]), a) << ArtistName[a];
  // Matching is exact, so a lower-case name, a trailing space, the "Double" form or a player's
  // name all give 0.
  for (const std::string_view other : {"", "ambrell", "Double Tuvo", "Axel", "Zephyl "})
    EXPECT_EQ(artistNumbered(other), 0) << other;
}
