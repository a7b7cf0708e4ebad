/*
 * The engine's player-facing templates, grouped by namespace: auction kinds, the seat ledger and
 * history, the status line, message boxes, placings, and the auction panel. Callers fill each
 * template through fill() by placeholder name. A {name} with no matching argument is copied into
 * the result as written, so every placeholder a template names must be passed. Each template's
 * context string groups it for translators, and its third string is the note they read.
 */
#pragma once
// The catalogue: every sentence and word the engine shows a player, each once, as a template
// with named placeholders ({seat}, {artist}, {amount} ...) and a note for whoever translates
// it. Whole sentences, never fragments glued in English order: where a language needs another
// form (a double lot, the bank instead of a seat) the catalogue has a template of its own.
// A text with a count is CANVORA_TEXT_N, its count "%n", with English for one beside it.
// The catalogue goes on in model/LogTexts.h (the auction log), model/BoardTexts.h (the
// table's fixed words, menus and About box) and model/SpokenTexts.h (the screen reader's):
// every header of model named so, *Texts.h, is the catalogue's, and the translators get it.

#include "model/TextTemplate.h"

namespace canvora::texts {

// ---- The auction kinds, as their homes (model/AuctionKinds.h) name them
namespace kind {
// Each kind has four forms (face, hand, panel and log), each with its own note, so a translation
// can differ by place: one short word on a card face, a lower-case phrase inside a log sentence.
inline constexpr TextTemplate DoubleFace =
    CANVORA_TEXT("AuctionKind", "Double", "a card face: the kind, one short word under the symbol");
inline constexpr TextTemplate HiddenFace =
    CANVORA_TEXT("AuctionKind", "Hidden", "a card face: the kind, one short word");
inline constexpr TextTemplate FixedFace = CANVORA_TEXT("AuctionKind", "Fixed", "a card face: the kind, one short word");
inline constexpr TextTemplate OnceFace =
    CANVORA_TEXT("AuctionKind", "Once", "a card face: the kind (once around), one short word");
inline constexpr TextTemplate OpenFace = CANVORA_TEXT("AuctionKind", "Open", "a card face: the kind, one short word");
// DoubleHand has the same English as DoubleFace but is kept separate, so the word spoken and shown
// in a tooltip can be translated apart from the face's.
inline constexpr TextTemplate DoubleHand =
    CANVORA_TEXT("AuctionKind", "Double", "a hand card's tooltip and spoken name: the kind, before the artist");
inline constexpr TextTemplate HiddenHand =
    CANVORA_TEXT("AuctionKind", "Hidden", "a hand card's tooltip and spoken name: the kind, before the artist");
inline constexpr TextTemplate FixedHand =
    CANVORA_TEXT("AuctionKind", "Fixed", "a hand card's tooltip and spoken name: the kind, before the artist");
// "Once Around" here, where a tooltip has room, against the single word "Once" on the face.
inline constexpr TextTemplate OnceAroundHand =
    CANVORA_TEXT("AuctionKind", "Once Around", "a hand card's tooltip and spoken name: the kind, before the artist");
inline constexpr TextTemplate OpenHand =
    CANVORA_TEXT("AuctionKind", "Open", "a hand card's tooltip and spoken name: the kind, before the artist");
// The panel names the four auction kinds in full; no Double form appears among them.
inline constexpr TextTemplate HiddenPanel =
    CANVORA_TEXT("AuctionKind", "Hidden Auction", "the auction panel: the kind of the lot on offer");
inline constexpr TextTemplate FixedPanel =
    CANVORA_TEXT("AuctionKind", "Fixed Price Auction", "the auction panel: the kind of the lot on offer");
inline constexpr TextTemplate OnceAroundPanel =
    CANVORA_TEXT("AuctionKind", "Once Around Auction", "the auction panel: the kind of the lot on offer");
inline constexpr TextTemplate OpenPanel =
    CANVORA_TEXT("AuctionKind", "Open Auction", "the auction panel: the kind of the lot on offer");
// The log forms are lower case because they end a sentence, as each note's example shows.
inline constexpr TextTemplate HiddenLog =
    CANVORA_TEXT("AuctionKind", "hidden auction", "the auction log: \"Beatrix offers Tuvo, hidden auction.\"");
inline constexpr TextTemplate FixedLog =
    CANVORA_TEXT("AuctionKind", "fixed price", "the auction log: \"Beatrix offers Tuvo, fixed price.\"");
inline constexpr TextTemplate OnceAroundLog = CANVORA_TEXT(
    "AuctionKind", "once-around auction", "the auction log: \"Beatrix offers Tuvo, once-around auction.\"");
inline constexpr TextTemplate OpenLog =
    CANVORA_TEXT("AuctionKind", "open auction", "the auction log: \"Beatrix offers Tuvo, open auction.\"");
// {kind} takes one of the Hand words above, already translated; keeping the order in this template
// lets a language put the artist first.
inline constexpr TextTemplate KindAndArtist =
    CANVORA_TEXT("AuctionKind", "{kind} {artist}",
                 "a hand card's tooltip and spoken name: {kind} is the kind's word above, \"Hidden Ambrell\"");
}  // namespace kind

// ---- A seat's account of a round and the history of a finished game
namespace ledger {
// Every sale in the ledger comes in four whole sentences: to a seat or to the bank, and single or
// double. No "Double" is ever glued on.
inline constexpr TextTemplate SoldToSeat =
    CANVORA_TEXT("Ledger", "{artist} sold to {buyer} for {price}", "a seat's account: a painting it sold");
inline constexpr TextTemplate SoldPairToSeat = CANVORA_TEXT("Ledger", "Double {artist} sold to {buyer} for {price}",
                                                            "a seat's account: a double (two paintings) it sold");
inline constexpr TextTemplate SoldToBank =
    CANVORA_TEXT("Ledger", "{artist} sold to the Bank for {price}",
                 "a seat's account: the bank bought a painting at the round's end");
inline constexpr TextTemplate SoldPairToBank = CANVORA_TEXT("Ledger", "Double {artist} sold to the Bank for {price}",
                                                            "a seat's account: the bank bought a double");
inline constexpr TextTemplate BoughtFromSeat =
    CANVORA_TEXT("Ledger", "{artist} bought from {seller} for {price}", "a seat's account: a painting it bought");
inline constexpr TextTemplate BoughtPairFromSeat =
    CANVORA_TEXT("Ledger", "Double {artist} bought from {seller} for {price}", "a seat's account: a double it bought");
inline constexpr TextTemplate BoughtFromBank =
    CANVORA_TEXT("Ledger", "{artist} bought from the Bank for {price}", "a seat's account: bought from the bank");
inline constexpr TextTemplate BoughtPairFromBank = CANVORA_TEXT(
    "Ledger", "Double {artist} bought from the Bank for {price}", "a seat's account: a double from the bank");
// Unlike the other ledger lines, this one is a full sentence with its own closing period.
inline constexpr TextTemplate KeptLoneDouble = CANVORA_TEXT("Ledger", "Received lone double {artist} for free.",
                                                            "a seat's account: nobody completed its lone double");
inline constexpr TextTemplate RoundTotal =
    CANVORA_TEXT("Ledger", "Round {round} total: {money}", "a seat's account: its money when the round closed");
inline constexpr TextTemplate Title = CANVORA_TEXT("History", "Canvora", "the history's first line: the game's name");
// {date} and {time} are filled with strings the caller formats; this template only places them.
inline constexpr TextTemplate Started =
    CANVORA_TEXT("History", "Game started on {date} at {time}", "the history: when the game began");
inline constexpr TextTemplate RoundHeading = CANVORA_TEXT("History", "Round {round}", "the history: a round's heading");
inline constexpr TextTemplate SeatHeading =
    CANVORA_TEXT("History", "{seat}:", "the history: a seat's name over its account of the round");
// {winners} takes winnersText's words, so two winners give "*** A wins! B wins! ***".
inline constexpr TextTemplate Winners =
    CANVORA_TEXT("History", "*** {winners} ***", "the history's last line: who won, as the status line says it");
}  // namespace ledger

// ---- The status line
namespace status {
// statusWords folds every phrase through this one template, so a language that joins sentences
// differently changes only this entry.
inline constexpr TextTemplate Joined =
    CANVORA_TEXT("Status", "{first} {next}", "the status line: one sentence, then the one that follows it");
inline constexpr TextTemplate Wins =
    CANVORA_TEXT("Status", "{seat} wins!", "the game is over: a winner (ties name each)");
inline constexpr TextTemplate PickPainting =
    CANVORA_TEXT("Status", "Double-click painting to auction", "the player sells: how to offer a painting");
inline constexpr TextTemplate SelectSecond = CANVORA_TEXT(
    "Status", "Select a second {artist}", "the player offered a double: a second painting of the artist is asked");
inline constexpr TextTemplate Completion =
    CANVORA_TEXT("Status", "{seller} plays a lone double {artist} and {seat} completes it.",
                 "another seat adds the second painting to a double, and sells the two");
inline constexpr TextTemplate EndsTheRound =
    CANVORA_TEXT("Status", "This ends the round.", "the painting just offered ends the round");
inline constexpr TextTemplate SeatEndsRound =
    CANVORA_TEXT("Status", "{seat} ends the round.", "the seat's offer ended the round");
// keptForFree in StatusWords.cpp chooses among these three: the player gets You, and any other
// seat gets Her or His by SeatIsWoman. Only His and Her have {seat}.
inline constexpr TextTemplate KeptForFreeHis =
    CANVORA_TEXT("Status", "{seat} has received his lone double for free. Press confirm to continue.",
                 "nobody completed the seat's double (a man's seat): he keeps it without paying");
inline constexpr TextTemplate KeptForFreeHer =
    CANVORA_TEXT("Status", "{seat} has received her lone double for free. Press confirm to continue.",
                 "nobody completed the seat's double (a woman's seat): she keeps it without paying");
// This form has no {seat}, so the seat argument that phraseWords always passes goes unused.
inline constexpr TextTemplate KeptForFreeYou =
    CANVORA_TEXT("Status", "You receive your lone double for free. Press confirm to continue.",
                 "nobody completed the player's double: the player keeps it without paying");
inline constexpr TextTemplate EnterBid = CANVORA_TEXT("Status", "Enter Bid", "the player's bid is asked");
inline constexpr TextTemplate EnterPrice = CANVORA_TEXT("Status", "Enter Price", "the player's fixed price is asked");
inline constexpr TextTemplate Purchase =
    CANVORA_TEXT("Status", "Purchase?", "the player is offered the painting at the price on the panel");
// BoughtBy and PairBoughtBy are chosen by the phrase's pair flag; both take {artist}, {buyer} and
// {price}.
inline constexpr TextTemplate BoughtBy =
    CANVORA_TEXT("Status", "{artist} bought by {buyer} for {price}", "a painting sold at a fixed price");
inline constexpr TextTemplate PairBoughtBy =
    CANVORA_TEXT("Status", "Double {artist} bought by {buyer} for {price}", "a double sold at a fixed price");
// This form has no {artist}: phraseWords passes only buyer and price, since the completion phrase
// before it has already named the artist.
inline constexpr TextTemplate SoldTo =
    CANVORA_TEXT("Status", "Sold to {buyer} for {price}", "after a completed double: who bought the two");
inline constexpr TextTemplate Purchases =
    CANVORA_TEXT("Status", "{buyer} purchases {artist} for {price}", "a painting sold at auction");
inline constexpr TextTemplate PurchasesPair =
    CANVORA_TEXT("Status", "{buyer} purchases Double {artist} for {price}", "a double sold at auction");
// The parentheses are part of the template, so this phrase, joined after a purchase phrase, reads
// as an aside.
inline constexpr TextTemplate BestComputerBid =
    CANVORA_TEXT("Status", "({seat}: {amount})", "after the player won a sealed auction: the best other seat's bid");
inline constexpr TextTemplate Outbid =
    CANVORA_TEXT("Status", "{seat} has outbid you. Continue?", "a seat answered the player's bid with a higher one");
// Neither forced-purchase form has a placeholder; the pair flag picks the plural sentence for a
// double.
inline constexpr TextTemplate ForcedToBuyOwn =
    CANVORA_TEXT("Status", "You have been forced to purchase your own painting.",
                 "nobody paid the player's fixed price: the player buys the painting");
inline constexpr TextTemplate ForcedToBuyOwnPair =
    CANVORA_TEXT("Status", "You have been forced to purchase your own paintings.",
                 "nobody paid the player's fixed price: the player buys the two paintings of the double");
}  // namespace status

// ---- The message boxes the rules show
namespace message {
// {amount} is also the value the box is left holding, as the note says, so the message and the box
// agree.
inline constexpr TextTemplate CannotBidAbove =
    CANVORA_TEXT("Message", "Cannot bid above {amount}",
                 "the bid typed is more than the lot allows or the player's money; the box then holds {amount}");
inline constexpr TextTemplate CannotBidBelow =
    CANVORA_TEXT("Message", "Cannot bid below {amount}", "the bid typed is less than the lot's least bid");
inline constexpr TextTemplate CannotAfford =
    CANVORA_TEXT("Message", "You must be able to afford the price you set for the auction.",
                 "the fixed price the player set is more than the player's money");
// Both questions are asked with Yes and No, and their text must stay a question that those buttons
// answer.
inline constexpr TextTemplate EndTheRound =
    CANVORA_TEXT("Message", "Are you sure you want to end the round?",
                 "asked with Yes and No: the painting the player offers ends the round");
inline constexpr TextTemplate GiveUpTurn =
    CANVORA_TEXT("Message", "Are you sure you want to give up your turn?",
                 "asked with Yes and No: the player offers a double alone, for another seat to complete");
}  // namespace message

// ---- How the seats placed in a finished game, shown when it ends
namespace placing {
// Each ordinal is its own template, filled into {place} below, so a language forms its ordinals
// without any suffix rule.
inline constexpr TextTemplate First = CANVORA_TEXT("Placing", "1st", "a place in the finished game");
inline constexpr TextTemplate Second = CANVORA_TEXT("Placing", "2nd", "a place in the finished game");
inline constexpr TextTemplate Third = CANVORA_TEXT("Placing", "3rd", "a place in the finished game");
inline constexpr TextTemplate Fourth = CANVORA_TEXT("Placing", "4th", "a place in the finished game");
// Six forms: a computer seat or the player, shared or not, and for the player, first in the list
// (capitalised) or after another seat (lower case).
inline constexpr TextTemplate SeatCame =
    CANVORA_TEXT("Placing", "{seat} came {place} with {money}", "a computer seat's place (\"2nd\") and money");
inline constexpr TextTemplate SeatCameShared =
    CANVORA_TEXT("Placing", "{seat} came {place} (shared) with {money}",
                 "a computer seat's place, which another seat with the same money shares");
inline constexpr TextTemplate YouCame =
    CANVORA_TEXT("Placing", "You came {place} with {money}", "the player's place and money, at the start of the list");
inline constexpr TextTemplate YouCameShared =
    CANVORA_TEXT("Placing", "You came {place} (shared) with {money}",
                 "the player's shared place and money, at the start of the list");
inline constexpr TextTemplate YouCameAfter = CANVORA_TEXT(
    "Placing", "you came {place} with {money}", "the player's place and money, after another seat's in the list");
inline constexpr TextTemplate YouCameAfterShared =
    CANVORA_TEXT("Placing", "you came {place} (shared) with {money}",
                 "the player's shared place and money, after another seat's in the list");
// Placings are folded like the status line: with A, B and C this gives "A, B", then "A, B, C", and
// Ended adds the period to make "A, B, C.".
inline constexpr TextTemplate Joined =
    CANVORA_TEXT("Placing", "{placings}, {next}", "the places so far, then the next seat's, best first");
inline constexpr TextTemplate Ended = CANVORA_TEXT("Placing", "{placings}.", "the list of every seat's place, whole");
}  // namespace placing

// ---- The auction panel: its four lines, its buttons and the Confirm button's captions. The
// lines are narrow: about twenty characters show.
namespace panel {
// Each panel line has a heading form, shown before any painting is offered, and a filled form for
// a lot on offer; translations must fit the roughly twenty characters shown.
inline constexpr TextTemplate ArtistHeading =
    CANVORA_TEXT("Panel", "Artist", "the panel's artist line before a painting is offered");
// Only {artist}, yet kept as a template so a language can add words around the name.
inline constexpr TextTemplate Artist =
    CANVORA_TEXT("Panel", "{artist}", "the panel's artist line: the artist of the painting on offer");
inline constexpr TextTemplate PairArtist =
    CANVORA_TEXT("Panel", "Double {artist}", "the panel's artist line: a double, two paintings of the artist");
inline constexpr TextTemplate KindHeading =
    CANVORA_TEXT("Panel", "Auction Type", "the panel's kind line before a painting is offered");
inline constexpr TextTemplate LoneDouble =
    CANVORA_TEXT("Panel", "Lone Double", "the panel's kind line: a double waits for a second painting of its artist");
inline constexpr TextTemplate SellerHeading =
    CANVORA_TEXT("Panel", "Seller:", "the panel's seller line before the first game");
inline constexpr TextTemplate Seller =
    CANVORA_TEXT("Panel", "Seller: {seat}", "the panel's seller line: who offers the painting");
inline constexpr TextTemplate HighHeading = CANVORA_TEXT("Panel", "High:", "the panel's high line: no bid yet");
// Differs from HighHeading only by its trailing space, so it is a separate entry with its own
// note.
inline constexpr TextTemplate HighLoneDouble = CANVORA_TEXT(
    "Panel", "High: ", "the panel's high line while the player may complete a lone double: nothing to bid on yet");
inline constexpr TextTemplate HighToCome =
    CANVORA_TEXT("Panel", "High: ?", "the panel's high line: the price, or the first bid, is still to come");
inline constexpr TextTemplate HighSealed =
    CANVORA_TEXT("Panel", "High: (?)", "the panel's high line in a sealed auction: the bids are not shown");
// "(0)" copies the amount that High shows, so the line keeps High's shape when nobody bid.
inline constexpr TextTemplate HighNone =
    CANVORA_TEXT("Panel", "High: None (0)", "the panel's high line: every seat before the player passed");
inline constexpr TextTemplate High = CANVORA_TEXT("Panel", "High: {seat} ({amount})",
                                                  "the panel's high line: who bids highest, or bought, and for what");
// The price replaces the whole "High:" line, not only its amount.
inline constexpr TextTemplate Price =
    CANVORA_TEXT("Panel", "Price: {price}", "the panel's high line: the seller's fixed price, offered round the table");
inline constexpr TextTemplate Free = CANVORA_TEXT(
    "Panel", "High: Free", "the panel's high line: nobody completed the player's double, kept for nothing");
inline constexpr TextTemplate NoSingle =
    CANVORA_TEXT("Panel", "No single {artist}",
                 "the panel's high line: the player holds no single painting of the artist to complete the double");
// One line per paid place at a round's end, so {payout} leads and the artist follows.
inline constexpr TextTemplate Place = CANVORA_TEXT(
    "Panel", "{payout}: {artist}", "the panel at a round's end, a line per paid place: its payout, then its artist");
inline constexpr TextTemplate Bid =
    CANVORA_TEXT("Panel", "Bid", "the Bid button: bid the amount in the box, or take the price");
inline constexpr TextTemplate Pass = CANVORA_TEXT("Panel", "Pass", "the Pass button");
// Cancel replaces the Bid or Pass caption while that bid or pass stands, until Confirm or Cancel
// settles it.
inline constexpr TextTemplate Cancel =
    CANVORA_TEXT("Panel", "Cancel", "the Bid or Pass button while its bid or pass stands: takes it back");
// The Confirm button's captions: one for each thing it settles or starts, and one for showing or
// hiding the history.
inline constexpr TextTemplate ConfirmBid =
    CANVORA_TEXT("Panel", "Confirm Bid", "the Confirm button: settles the player's bid or pass");
inline constexpr TextTemplate ConfirmPrice =
    CANVORA_TEXT("Panel", "Confirm Price", "the Confirm button: offers the price the player set round the table");
inline constexpr TextTemplate Ok = CANVORA_TEXT("Panel", "OK", "the Confirm button: the next seller's turn");
// {round} names the round the button starts, not the one just ended.
inline constexpr TextTemplate NextRound =
    CANVORA_TEXT("Panel", "Round {round}", "the Confirm button after a round's end: starts the round named");
inline constexpr TextTemplate ShowHistory =
    CANVORA_TEXT("Panel", "Show History", "the Confirm button when the game is over: shows the game's history");
inline constexpr TextTemplate HideHistory =
    CANVORA_TEXT("Panel", "Hide History", "the Confirm button while the history shows: hides it");
}  // namespace panel

}  // namespace canvora::texts
