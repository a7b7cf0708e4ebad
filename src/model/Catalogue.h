#pragma once
// The card catalogue: 70 cards in ascending blocks by artist, each with an auction kind.

#include <array>
#include <string_view>

namespace canvora {

namespace Kind {
constexpr int Double = 1, Hidden = 2, FixedPrice = 3, OnceAround = 4, Open = 5;
}

constexpr std::array<std::string_view, 6> ArtistName = {"", "Ambrell", "Tuvo", "Marisel", "Dervik", "Zephyl"};
constexpr std::array<std::string_view, 5> SeatName = {"", "Axel", "Beatrix", "Clemens", "Doris"};
// The word of a hand card's tooltip, by auction kind.
constexpr std::array<std::string_view, 6> KindWord = {"", " Double ", " Hidden ", " Fixed ", " Once Around ", " Open "};

int artist(int cardnum);
int artist(double cardnum);  // a HandEval cell holding a whole number
int typeofauction(int cardnum);
int typeofauction(double cardnum);
// A double is sold only together with a second painting of its artist.
inline bool isDoubleCard(int cardnum) { return typeofauction(cardnum) == Kind::Double; }

// Number of the card-face picture 1..30 for a card; the artist's blank tile is kind 0.
constexpr int cardFacePicture(int artistNumber, int kind) { return (artistNumber - 1) * 6 + 1 + kind; }

}  // namespace canvora
