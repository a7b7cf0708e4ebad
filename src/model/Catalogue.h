#pragma once
// The card catalogue: 70 cards in ascending blocks by artist, each with an auction kind.

#include <array>
#include <string>
#include <string_view>

#include "model/AuctionKinds.h"
#include "model/GameRecord.h"

namespace canvora {

constexpr std::array<std::string_view, 6> ArtistName = {"", "Ambrell", "Tuvo", "Marisel", "Dervik", "Zephyl"};
constexpr std::array<std::string_view, 5> SeatName = {"", "Axel", "Beatrix", "Clemens", "Doris"};
// The artist named `name`, 1..5; 0 for a name no artist has.
constexpr int artistNumbered(std::string_view name)
{
  for (int a = 1; a < static_cast<int>(ArtistName.size()); ++a)
    if (ArtistName[a] == name) return a;
  return 0;
}
// Where a sentence names a seat as "he" or "she", the catalogue has a template for each.
constexpr std::array<bool, 5> SeatIsWoman = {false, false, true, false, true};

namespace catalogue {
// The cards of each artist follow on from the previous artist's, each block in this order of
// auction kinds.
constexpr std::array<int, 6> FirstCardOffset = {0, 0, 12, 25, 39, 54};
constexpr std::array<std::string_view, 6> KindString = {
    "", "112233444555", "1122233344555", "11222333444555", "111222333444555", "1112223334445555"};
constexpr int DeckSize = 70;

// Every card's artist and kind, worked out once by the compiler: play asks for them at
// every step of every evaluation.
struct CardTable {
  std::array<signed char, DeckSize + 1> artistOf{};
  std::array<AuctionKind, DeckSize + 1> kindOf{};
};
constexpr CardTable makeCardTable()
{
  CardTable t;
  for (int a = 1; a <= 5; ++a)
    for (int k = 1; k <= static_cast<int>(KindString[a].size()); ++k) {
      t.artistOf[FirstCardOffset[a] + k] = static_cast<signed char>(a);
      t.kindOf[FirstCardOffset[a] + k] = static_cast<AuctionKind>(KindString[a][k - 1] - '0');
    }
  return t;
}
inline constexpr CardTable Cards = makeCardTable();
}  // namespace catalogue

// Outside the deck the first and last artists answer for the numbers below and above it.
constexpr int artist(int cardnum)
{
  if (cardnum >= 1 && cardnum <= catalogue::DeckSize) return catalogue::Cards.artistOf[cardnum];
  return cardnum < 1 ? 1 : 5;
}
// Outside 1..70 there is no card; answer "double", as no lone lot can be made of one.
constexpr AuctionKind auctionKindOf(int cardnum)
{
  if (cardnum >= 1 && cardnum <= catalogue::DeckSize) return catalogue::Cards.kindOf[cardnum];
  return AuctionKind::Double;
}
// A double is sold only together with a second painting of its artist.
constexpr bool isDoubleCard(int cardnum) { return auctionKindOf(cardnum) == AuctionKind::Double; }
// "Hidden Ambrell": a card by its kind and artist, as a hand card's tooltip and the screen
// reader name it.
std::string cardWords(AuctionKind kind, int artistNumber);

// The card faces: each artist's blank tile, then its face for each auction kind by number.
constexpr int FacesPerArtist = 1 + AuctionKindCount;
constexpr int CardFaceCount = ArtistCount * FacesPerArtist;
// Number of the card-face picture 1..CardFaceCount of the artist's blank tile and of a card.
constexpr int blankTilePicture(int artistNumber) { return (artistNumber - 1) * FacesPerArtist + 1; }
constexpr int cardFacePicture(int artistNumber, AuctionKind kind)
{
  return blankTilePicture(artistNumber) + kindNumber(kind);
}
constexpr int artistOfFace(int picture) { return (picture - 1) / FacesPerArtist + 1; }
// The kind a card face shows, none for an artist's blank tile.
constexpr std::optional<AuctionKind> kindOfFace(int picture)
{
  return auctionKindNumbered((picture - 1) % FacesPerArtist);
}

}  // namespace canvora
