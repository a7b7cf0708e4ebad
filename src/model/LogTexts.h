/*
 * Holds the English lines of two families. auctionLog gives a full sentence for each happening of
 * play: an offer, the bidding and sale, the round's end, its valuation and payments, and the
 * winner. act gives a few words for the same happenings, shown beside the seat that acted while
 * the computers' moves are shown. The log lines use {seat}, {artist}, {amount}, {round}, {kind},
 * {buyer}, {price} and {total}. The act lines use only {artist} and {amount}.
 */
#pragma once
// The catalogue's words for the auction log (model/AuctionLogEntries.h): a line for each
// happening, and the few words a frame of the computers' moves shows beside the seat that
// acted. Written as model/Texts.h is; see there.

#include "model/TextTemplate.h"

namespace canvora::texts {

// ---- The auction log's lines, one a happening
namespace auctionLog {
// Offer, OfferPair and LoneDouble open a lot and carry {round}. The lines that follow within the
// lot (adds, bids, the sale) leave the round out.
inline constexpr TextTemplate Offer =
    CANVORA_TEXT("AuctionLog", "Round {round}. {seat} offers {artist}, {kind}.",
                 "a seat offers a painting; {kind} is the auction's kind as the log names it (\"open auction\")");
inline constexpr TextTemplate OfferPair =
    CANVORA_TEXT("AuctionLog", "Round {round}. {seat} offers two paintings by {artist}, {kind}.",
                 "a seat offers a double with its second painting; {kind} as the log names it");
// {artist} appears twice: once for the double and once for the second painting asked for.
inline constexpr TextTemplate LoneDouble =
    CANVORA_TEXT("AuctionLog", "Round {round}. {seat} offers a lone double {artist} and asks for a second {artist}.",
                 "a seat offers a double alone, for another seat to add a second painting of the artist");
inline constexpr TextTemplate AddsSecond =
    CANVORA_TEXT("AuctionLog", "{seat} adds a second {artist}.", "a seat completes a lone double");
inline constexpr TextTemplate NoSecond =
    CANVORA_TEXT("AuctionLog", "{seat} adds none.", "a seat, asked in turn, does not complete a lone double");
inline constexpr TextTemplate KeepsFree =
    CANVORA_TEXT("AuctionLog", "Nobody adds one: {seat} keeps the lone double {artist} for free.",
                 "nobody completed a seat's lone double");
inline constexpr TextTemplate SetsPrice =
    CANVORA_TEXT("AuctionLog", "{seat} sets the price at {amount}.", "the seller of a fixed-price lot names its price");
inline constexpr TextTemplate Declines =
    CANVORA_TEXT("AuctionLog", "{seat} declines.", "a seat does not buy at the fixed price");
// NobodyOpens and Opens sum up the computer seats' bidding in an open auction, and HighBid names
// the final leader. A hidden auction instead lists each seat's SealedBid once settled.
inline constexpr TextTemplate NobodyOpens =
    CANVORA_TEXT("AuctionLog", "Nobody opens the bidding.", "an open auction: no computer seat bids at all");
inline constexpr TextTemplate Opens = CANVORA_TEXT("AuctionLog", "{seat} opens at {amount}.",
                                                   "an open auction: the computer seats' bidding leaves a leader");
inline constexpr TextTemplate Bids = CANVORA_TEXT("AuctionLog", "{seat} bids {amount}.", "a seat's bid");
inline constexpr TextTemplate Passes = CANVORA_TEXT("AuctionLog", "{seat} passes.", "a seat does not bid");
inline constexpr TextTemplate HighBid =
    CANVORA_TEXT("AuctionLog", "{seat} holds the high bid at {amount}.", "an open auction's final high bid");
inline constexpr TextTemplate SealedBid =
    CANVORA_TEXT("AuctionLog", "{seat}'s sealed bid: {amount}.", "a hidden auction, once settled: each seat's bid");
// There are three endings of a lot. SoldTo applies when another seat wins and names {buyer} and
// {price}. NotSold applies when nobody bid. BoughtBack applies when the seller's own bid won,
// naming the {price} it pays the bank.
inline constexpr TextTemplate SoldTo =
    CANVORA_TEXT("AuctionLog", "Sold to {buyer} for {price}.", "the lot goes to another seat than its seller");
inline constexpr TextTemplate NotSold =
    CANVORA_TEXT("AuctionLog", "Not sold: {seat} keeps it.", "nobody bid: the seller keeps the lot without paying");
inline constexpr TextTemplate BoughtBack =
    CANVORA_TEXT("AuctionLog", "Not sold to another: {seat} pays the bank {price} to keep it.",
                 "the seller's own bid won: the seller pays the bank");
// The bare ending says no more than the round number. The three lines below name the offer that
// ended the round, and RoundEndsHandsEmpty covers the round running out of cards.
inline constexpr TextTemplate RoundEnds =
    CANVORA_TEXT("AuctionLog", "Round {round} ends.", "the round ends; a kept game from an older version says no more");
inline constexpr TextTemplate RoundEndsFifth =
    CANVORA_TEXT("AuctionLog", "Round {round} ends: {seat} offers the fifth {artist}.",
                 "the fifth painting of an artist ends the round");
inline constexpr TextTemplate RoundEndsPair =
    CANVORA_TEXT("AuctionLog", "Round {round} ends: {seat} offers two paintings by {artist}, the fourth and fifth.",
                 "a double with its second painting ends the round");
inline constexpr TextTemplate RoundEndsCompleted =
    CANVORA_TEXT("AuctionLog", "Round {round} ends: {seat} completes the lone double {artist}, the fourth and fifth.",
                 "completing a lone double ends the round");
inline constexpr TextTemplate RoundEndsHandsEmpty =
    CANVORA_TEXT("AuctionLog", "Round {round} ends: nobody holds a card.", "the round ends as every hand is empty");
// In each place line, {amount} counts this round alone, while {total} is the painting's worth now.
inline constexpr TextTemplate PlacesFirst =
    CANVORA_TEXT("AuctionLog", "{artist} places first: {amount} this round, {total} a painting.",
                 "the round's valuation: the artist sold most; {total} is what a painting of it is worth now");
inline constexpr TextTemplate PlacesSecond =
    CANVORA_TEXT("AuctionLog", "{artist} places second: {amount} this round, {total} a painting.",
                 "the round's valuation: the artist sold second most");
inline constexpr TextTemplate PlacesThird =
    CANVORA_TEXT("AuctionLog", "{artist} places third: {amount} this round, {total} a painting.",
                 "the round's valuation: the artist sold third most");
// Built with CANVORA_TEXT_N: %n stands for the count of paintings, and englishForOne gives the
// English wording for a count of one, with "painting" in the singular.
inline constexpr TextTemplate Paid =
    CANVORA_TEXT_N("AuctionLog", "{seat} is paid {amount} for %n paintings.",
                   "the round's end: the bank pays a seat for its paintings of the placed artists")
        .englishForOne("{seat} is paid {amount} for %n painting.");
inline constexpr TextTemplate PaidNothing = CANVORA_TEXT(
    "AuctionLog", "{seat} is paid nothing.", "the round's end: a seat holds no painting of a placed artist");
// Closes the log with the winner's money as {amount}.
inline constexpr TextTemplate Wins =
    CANVORA_TEXT("AuctionLog", "{seat} wins with {amount}.", "the game's winner and money");
}  // namespace auctionLog

// ---- Beside a seat as the computers' moves are shown: what it did, in a few words
namespace act {
// The act lines mirror the log's lines but carry no {seat}, since each stands beside its seat, and
// no {round}.
inline constexpr TextTemplate Offers = CANVORA_TEXT("Act", "Offers {artist}", "the seat offers a painting");
inline constexpr TextTemplate OffersPair =
    CANVORA_TEXT("Act", "Offers two {artist}", "the seat offers a double with its second painting");
inline constexpr TextTemplate LoneDouble =
    CANVORA_TEXT("Act", "Lone double {artist}: a second?", "the seat offers a double alone and asks for a second");
inline constexpr TextTemplate AddsSecond =
    CANVORA_TEXT("Act", "Adds a second {artist}", "the seat completes a lone double");
inline constexpr TextTemplate AddsNone = CANVORA_TEXT("Act", "Adds none", "the seat does not complete a lone double");
inline constexpr TextTemplate KeepsFree =
    CANVORA_TEXT("Act", "Keeps it for free", "nobody completed the seat's lone double");
// Shows only the amount; the seat beside it is the one setting the price.
inline constexpr TextTemplate SetsPrice = CANVORA_TEXT("Act", "Price {amount}", "the seat sets a fixed price");
inline constexpr TextTemplate Declines = CANVORA_TEXT("Act", "Declines", "the seat does not buy at the fixed price");
inline constexpr TextTemplate NobodyOpens =
    CANVORA_TEXT("Act", "Nobody opens", "an open auction: no computer seat bids at all");
inline constexpr TextTemplate Opens = CANVORA_TEXT("Act", "Opens at {amount}", "an open auction: the seat leads");
inline constexpr TextTemplate Bids = CANVORA_TEXT("Act", "Bids {amount}", "the seat bids");
inline constexpr TextTemplate Passes = CANVORA_TEXT("Act", "Passes", "the seat does not bid");
inline constexpr TextTemplate HighBid = CANVORA_TEXT("Act", "High bid {amount}", "an open auction's final high bid");
inline constexpr TextTemplate SealedBid =
    CANVORA_TEXT("Act", "Sealed bid {amount}", "a hidden auction: the seat's bid");
// Buys, KeepsIt and BuysBack match the log's SoldTo, NotSold and BoughtBack, told from the side of
// the seat they stand beside.
inline constexpr TextTemplate Buys = CANVORA_TEXT("Act", "Buys for {amount}", "the seat buys another seat's lot");
inline constexpr TextTemplate KeepsIt =
    CANVORA_TEXT("Act", "Keeps it", "nobody bid on the seat's lot: it keeps the lot without paying");
inline constexpr TextTemplate BuysBack =
    CANVORA_TEXT("Act", "Buys it back for {amount}", "the seat's own bid won its lot: it pays the bank");
inline constexpr TextTemplate Wins = CANVORA_TEXT("Act", "Wins with {amount}", "the seat wins the game");
// Offers that end the round get their own act lines, matching RoundEndsFifth, RoundEndsPair and
// RoundEndsCompleted.
inline constexpr TextTemplate OffersFifth =
    CANVORA_TEXT("Act", "Offers the fifth {artist}", "the seat's painting ends the round");
inline constexpr TextTemplate OffersFourthAndFifth =
    CANVORA_TEXT("Act", "Offers the fourth and fifth {artist}", "the seat's double ends the round");
inline constexpr TextTemplate CompletesFifth =
    CANVORA_TEXT("Act", "Completes it: the fifth {artist}", "the seat completes a lone double, ending the round");
}  // namespace act

}  // namespace canvora::texts
