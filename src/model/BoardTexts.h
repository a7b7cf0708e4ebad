/*
 * Each entry is a compile-time TextTemplate built by CANVORA_TEXT from a group, the English text
 * and a note on where that text appears. Names in braces are slots that a caller fills by name, as
 * fill does with "kind" and "artist" in Catalogue.cpp. A template's slot names therefore have to
 * stay in step with the calls that fill it. Entries are grouped by where they appear: the window,
 * the menus, the About box and the table.
 */
#pragma once
// The catalogue's words for the table's own captions and tooltips, its menus and the About
// box. Written as model/Texts.h is; see there.

#include "model/TextTemplate.h"

namespace canvora::texts {

namespace board {
inline constexpr TextTemplate Title = CANVORA_TEXT("Window", "Canvora", "the main window's title: the game's name");

inline constexpr TextTemplate GameMenu =
    CANVORA_TEXT("Menu", "&Game", "the menu bar: the game's menu; & marks the letter that opens it with Alt");
inline constexpr TextTemplate NewGame = CANVORA_TEXT("Menu", "&New Game", "the Game menu: start a new game");
inline constexpr TextTemplate Exit = CANVORA_TEXT("Menu", "E&xit", "the Game menu: close the game");
inline constexpr TextTemplate HelpMenu = CANVORA_TEXT("Menu", "&Help", "the menu bar: the help menu");
inline constexpr TextTemplate HowToPlay =
    CANVORA_TEXT("Menu", "&How to play Canvora", "the Help menu: opens the rules of the game");
inline constexpr TextTemplate About = CANVORA_TEXT("Menu", "&About", "the Help menu: the game's name and version");

inline constexpr TextTemplate AboutTitle = CANVORA_TEXT("About", "About Canvora", "the About box's title");
inline constexpr TextTemplate AboutName = CANVORA_TEXT("About", "Canvora", "the About box: the game's name, large");
// This is the About box's only text with a slot; {version} takes the version number.
inline constexpr TextTemplate AboutVersion =
    CANVORA_TEXT("About", "Version {version}", "the About box: the game's version number");
inline constexpr TextTemplate AboutDescription =
    CANVORA_TEXT("About",
                 "A card game of painting auctions: trade against three computer dealers over four rounds and finish "
                 "with the most money.",
                 "the About box: what the game is");
inline constexpr TextTemplate AboutContact =
    CANVORA_TEXT("About", "Questions and reports: the Canvora project's issue tracker.",
                 "the About box: where to ask and report faults");
inline constexpr TextTemplate AboutOK = CANVORA_TEXT("About", "OK", "the About box's button that closes it");

// The four tooltips come in pairs, a step of 10 and a step of 1 in each direction. They match the
// bid box's two doubled and two single step buttons.
inline constexpr TextTemplate RaiseByTen =
    CANVORA_TEXT("Board", "Raise the bid by 10", "tooltip of the double step button above the bid box");
inline constexpr TextTemplate LowerByTen =
    CANVORA_TEXT("Board", "Lower the bid by 10", "tooltip of the double step button below the bid box");
inline constexpr TextTemplate RaiseByOne =
    CANVORA_TEXT("Board", "Raise the bid by 1", "tooltip of the step button above the bid box");
inline constexpr TextTemplate LowerByOne =
    CANVORA_TEXT("Board", "Lower the bid by 1", "tooltip of the step button below the bid box");
inline constexpr TextTemplate CancelDouble = CANVORA_TEXT(
    "Board", "Cancel Double", "a small button beside the player's double: take it back and choose another painting");
inline constexpr TextTemplate NoSecondCard =
    CANVORA_TEXT("Board", "No Second Card", "a small button: offer the double alone, or add no second to it");

// {limit} is the count after which the next painting offered ends the round. With a limit of 4 and
// 3 paintings sold, the short line reads "sold 3/4".
inline constexpr TextTemplate Sold = CANVORA_TEXT(
    "Board", "sold {sold}/{limit}", "under an artist's name, short: its paintings sold this round, \"sold 3/4\"");
// This shares {limit} with Sold and adds {artist}, so both texts must be filled from the same
// limit.
inline constexpr TextTemplate SoldTooltip = CANVORA_TEXT(
    "Board", "Paintings of {artist} sold this round: once {limit} are sold, the next one offered ends the round",
    "tooltip of an artist's \"sold 3/4\"");
inline constexpr TextTemplate Total =
    CANVORA_TEXT("Board", "total {total}", "under an artist's name, short: the sum of its values so far, \"total 50\"");
// {first}, {second} and {third} are the bank's payments for the three places; the round adds one
// of them to {total} if the artist places.
inline constexpr TextTemplate TotalTooltip =
    CANVORA_TEXT("Board", "{artist}'s values so far: this round adds {first}, {second} or {third} if it places",
                 "tooltip of an artist's \"total 50\": what the bank pays for first, second and third place");

inline constexpr TextTemplate SeatMoney =
    CANVORA_TEXT("Board", "{seat} ({money})", "a seat's name with its money, as the table shows it");
// It takes the same two slots as SeatMoney, but puts the money before the name, for the seat on
// the table's right.
inline constexpr TextTemplate SeatMoneyRight =
    CANVORA_TEXT("Board", "({money}) {seat}", "the name of the seat on the right, with its money before it");
}  // namespace board

}  // namespace canvora::texts
