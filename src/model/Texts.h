#pragma once
// The catalogue: every sentence and word the engine shows a player, each once, as a template
// with named placeholders ({seat}, {artist}, {amount} ...) and a note for whoever translates
// it. Whole sentences, never fragments glued in English order: where a language needs another
// form (a double lot, the bank instead of a seat) the catalogue has a template of its own.

#include "model/TextTemplate.h"

namespace canvora::texts {

// ---- A seat's account of a round and the history of a finished game
namespace ledger {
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
inline constexpr TextTemplate KeptLoneDouble = CANVORA_TEXT("Ledger", "Received lone double {artist} for free.",
                                                            "a seat's account: nobody completed its lone double");
inline constexpr TextTemplate RoundTotal =
    CANVORA_TEXT("Ledger", "Round {round} total: {money}", "a seat's account: its money when the round closed");
inline constexpr TextTemplate Title = CANVORA_TEXT("History", "Canvora", "the history's first line: the game's name");
inline constexpr TextTemplate Started =
    CANVORA_TEXT("History", "Game started on {date} at {time}", "the history: when the game began");
inline constexpr TextTemplate RoundHeading = CANVORA_TEXT("History", "Round {round}", "the history: a round's heading");
inline constexpr TextTemplate SeatHeading =
    CANVORA_TEXT("History", "{seat}:", "the history: a seat's name over its account of the round");
inline constexpr TextTemplate Winners =
    CANVORA_TEXT("History", "*** {winners} ***", "the history's last line: who won, as the status line says it");
}  // namespace ledger

// ---- The status line
namespace status {
inline constexpr TextTemplate Wins =
    CANVORA_TEXT("Status", "{seat} wins!", "the game is over: a winner (ties name each)");
inline constexpr TextTemplate WinnersJoined =
    CANVORA_TEXT("Status", "{first} {next}", "two winners of a tie, or one and the rest, side by side");
}  // namespace status

}  // namespace canvora::texts
