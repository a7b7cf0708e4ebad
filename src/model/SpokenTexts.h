/*
 * Screen-reader templates for the table's controls, all in context "Spoken", filled by fill() with
 * named values such as {card}, {seat} and {artist}. Some are a control's name, built from what it
 * shows (HandCard, Bought, Value). Others are a description of what the control does or which keys
 * drive it (HandCardOffers, BidBoxKeys, CancelDouble). Holds is the only counted text here: "%n"
 * takes the count, and englishForOne supplies the English for a count of one.
 */
#pragma once
// The catalogue's words for the screen reader: a name for each control of the table, made
// from what it shows, and a description where the name alone does not say what it does.
// Written as model/Texts.h is; see there.

#include "model/TextTemplate.h"

namespace canvora::texts {

namespace spoken {
// TextArg values are strings, so {slot} and {count} arrive already turned into text; with slot 3
// and count 7, the tail reads "card 3 of 7".
inline constexpr TextTemplate HandCard =
    CANVORA_TEXT("Spoken", "{card}, card {slot} of {count}",
                 "a card of the player's hand: its kind and artist (\"Hidden Ambrell\"), its place among those shown");
// A description rather than a name, meant only for a hand card that can be offered now; a card
// that cannot be offered gets no description.
inline constexpr TextTemplate HandCardOffers = CANVORA_TEXT("Spoken", "Enter, Space or a double-click offers it",
                                                            "a card of the player's hand that can be offered now");
// The status line's name only while it has no words; StatusOffers below is a description for when
// it asks for a hand card.
inline constexpr TextTemplate StatusLine = CANVORA_TEXT("Spoken", "Status line", "the status line, while it is empty");
inline constexpr TextTemplate StatusOffers =
    CANVORA_TEXT("Spoken", "Enter or Space on a card of your hand offers it",
                 "the status line asks for a card of the player's hand: the keyboard's way to give it");
// Spoken for the panel's price line while the panel shows only a question mark, so the amount has
// to come from elsewhere.
inline constexpr TextTemplate FixedPrice =
    CANVORA_TEXT("Spoken", "Fixed price {amount}", "the panel's line of a fixed price offered to the player");
inline constexpr TextTemplate Panel = CANVORA_TEXT("Spoken", "Auction", "the auction panel, while its lines are empty");
// LinesJoined builds {lines} one line at a time: lines A, B and C give "A, B", then "A, B, C", and
// this template ends as "Auction: A, B, C".
inline constexpr TextTemplate PanelLines =
    CANVORA_TEXT("Spoken", "Auction: {lines}", "the auction panel heard as one sentence: its lines, as they show");
inline constexpr TextTemplate LinesJoined =
    CANVORA_TEXT("Spoken", "{lines}, {next}", "the auction panel's lines so far, then the next one");
inline constexpr TextTemplate Bought =
    CANVORA_TEXT("Spoken", "{seat} bought {count} {artist}",
                 "a seat's count of an artist's paintings bought this round, as its tile shows it");
// The tile's description; Bought above is its name, with the count that the tile shows.
inline constexpr TextTemplate BoughtTile =
    CANVORA_TEXT("Spoken", "paintings of {artist} bought this round", "what a seat's tile of an artist counts");
inline constexpr TextTemplate SeatMoney =
    CANVORA_TEXT("Spoken", "{seat}, money {money}", "a seat's name, and its money where the table shows it");
inline constexpr TextTemplate Sells = CANVORA_TEXT("Spoken", "sells this turn", "the seat whose turn it is to sell");
// Value is for a round the board has a value for; NotValued is for a blank cell, since the board
// keeps 0 for blank.
inline constexpr TextTemplate Value =
    CANVORA_TEXT("Spoken", "{artist}, round {round}: {value}", "the values board: an artist's value in a round");
inline constexpr TextTemplate NotValued =
    CANVORA_TEXT("Spoken", "{artist}, round {round}: not valued yet", "the values board: a round not valued yet");
inline constexpr TextTemplate ValuesByRound =
    CANVORA_TEXT("Spoken", "values by round", "an artist's name over the values board");
inline constexpr TextTemplate SoldCount =
    CANVORA_TEXT("Spoken", "{artist}, {sold} of {limit} sold this round",
                 "an artist's paintings sold this round, of those that may be before the next ends the round");
// {total} is the sum of the artist's row on the values board, as valuesShownSoFar in TableFacts
// adds it.
inline constexpr TextTemplate ValuesSoFar =
    CANVORA_TEXT("Spoken", "{artist}, values so far {total}", "the sum of an artist's values so far");
inline constexpr TextTemplate OnAuction =
    CANVORA_TEXT("Spoken", "On auction: {card}", "a card on offer: its kind and artist (\"Hidden Ambrell\")");
// Used before the table has drawn the seat displays, when no count is known to speak.
inline constexpr TextTemplate HandSize =
    CANVORA_TEXT("Spoken", "{seat}'s hand size", "a computer seat's count of cards, before the game shows it");
// With count 5, fill gives "... holds 5 cards". With count 1 and no translation, translated()
// picks the englishForOne words, giving "... holds 1 card".
inline constexpr TextTemplate Holds =
    CANVORA_TEXT_N("Spoken", "{seat} holds %n cards", "a computer seat's count of cards in its hand")
        .englishForOne("{seat} holds %n card");
inline constexpr TextTemplate SeatHand = CANVORA_TEXT("Spoken", "{seat}'s hand", "a computer seat's hand of cards");
inline constexpr TextTemplate YourHand = CANVORA_TEXT("Spoken", "Your hand", "the player's hand of cards");
inline constexpr TextTemplate YourBid = CANVORA_TEXT("Spoken", "Your bid", "the bid box");
inline constexpr TextTemplate BidBoxKeys = CANVORA_TEXT(
    "Spoken", "Type an amount; Up and Down change it by 1; Enter bids", "the bid box: how to use it from the keyboard");
inline constexpr TextTemplate History = CANVORA_TEXT("Spoken", "History of the game", "the finished game's history");
inline constexpr TextTemplate Painting =
    CANVORA_TEXT("Spoken", "Painting by {artist}", "an artist's picture over the values board");
// Both button texts are descriptions, so a screen reader can say what the short button caption
// does.
inline constexpr TextTemplate CancelDouble =
    CANVORA_TEXT("Spoken", "Take back the double and choose another painting", "what the Cancel Double button does");
inline constexpr TextTemplate NoSecondCard =
    CANVORA_TEXT("Spoken", "Offer the double alone", "what the No Second Card button does");
}  // namespace spoken

}  // namespace canvora::texts
