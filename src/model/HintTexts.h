/*
 * The hint lines the catalogue holds: one for each HintMove, plus one for when nothing waits on
 * the player. Each entry is a group, the English line with its {placeholders}, and a note on when
 * the line is shown. hintWords fills every placeholder from a HintFacts, so a line simply leaves
 * out the facts it does not name.
 */
#pragma once
// The catalogue's hints: one line each, what the look ahead would do in the player's seat and
// why. {card} and {second} are a card's words ("Open Ambrell"), the rest amounts of money.

#include "model/TextTemplate.h"

namespace canvora::texts::hint {

inline constexpr TextTemplate Offer =
    CANVORA_TEXT("Hint", "Hint: offer your {card}; it should bring about {price}.", "the player's turn to sell");
inline constexpr TextTemplate OfferPair =
    CANVORA_TEXT("Hint", "Hint: offer your {card} with your {second}; the pair should bring about {price}.",
                 "the player's turn to sell: a double with a second painting of its artist");
// Names only the card. The price is filled in as well, but the line never shows it.
inline constexpr TextTemplate OfferAlone =
    CANVORA_TEXT("Hint", "Hint: offer your {card} alone, for another player to complete.",
                 "the player's turn to sell: a lone double");
inline constexpr TextTemplate OfferEndsRound =
    CANVORA_TEXT("Hint", "Hint: offer your {card}; it ends the round.", "the card is the artist's fifth this round");
inline constexpr TextTemplate AddSecond =
    CANVORA_TEXT("Hint", "Hint: add your {second} to the double; the pair should bring about {price}.",
                 "the player's double waits for a second painting");
// Takes no placeholders at all, like Decline and NothingToDecide, so the double's card stays
// unnamed.
inline constexpr TextTemplate NoSecond = CANVORA_TEXT("Hint", "Hint: add no second painting; offer the double alone.",
                                                      "the player's double waits for a second painting");
inline constexpr TextTemplate Complete =
    CANVORA_TEXT("Hint", "Hint: complete the double with your {second}.", "another player's lone double goes round");
inline constexpr TextTemplate Decline =
    CANVORA_TEXT("Hint", "Hint: do not complete the double.", "another player's lone double goes round");
inline constexpr TextTemplate PriceSells =
    CANVORA_TEXT("Hint", "Hint: set your price at {amount}; another player is likely to buy.",
                 "the player sets the price of a fixed-price lot");
inline constexpr TextTemplate PriceKept =
    CANVORA_TEXT("Hint", "Hint: set your price at {amount}; you are likely to keep the painting.",
                 "the player sets the price of a fixed-price lot");
// The one hint with three figures: {amount} is the bid, {worth} the most worth paying, and {price}
// what the other seats are likely to pay.
inline constexpr TextTemplate Bid = CANVORA_TEXT(
    "Hint", "Hint: bid {amount}. The lot is worth up to {worth} to you; the others are likely to pay about {price}.",
    "an auction waits for the player's bid");
// Uses {least}, the lowest bid allowed, instead of {amount}, because a pass has no amount of its
// own.
inline constexpr TextTemplate Pass = CANVORA_TEXT(
    "Hint", "Hint: pass. The lot is worth less than {least} to you; the others are likely to pay about {price}.",
    "an auction waits for the player's bid; {least} is the lowest bid allowed");
inline constexpr TextTemplate Take =
    CANVORA_TEXT("Hint", "Hint: buy at {amount}; the lot is worth more than that to you.",
                 "another player's fixed price, take it or leave it");
inline constexpr TextTemplate Leave =
    CANVORA_TEXT("Hint", "Hint: do not buy at {amount}; the lot is worth less than that to you.",
                 "another player's fixed price, take it or leave it");
// Matches no HintMove. nothingToDecideWords turns it into words with translated rather than fill,
// since it has nothing to fill.
inline constexpr TextTemplate NothingToDecide = CANVORA_TEXT("Hint", "Hint: there is nothing for you to decide now.",
                                                             "asked for a hint while the player has no choice");

}  // namespace canvora::texts::hint
