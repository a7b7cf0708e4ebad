#pragma once
// The auction log: what play decided at the table, one entry a happening, in the order the
// rules decided it. It is the players' account, not the record: play never reads it, the
// sales history and the dump know nothing of it, and a kept game holds it beside the record.

#include <array>
#include <string_view>
#include <vector>

namespace canvora {

enum class LogEvent : int {
  Offer = 1,   // seat offers `paintings` of artist at auction `kind`
  LoneDouble,  // seat offers a lone double of artist, for another to complete
  AddsSecond,  // seat adds a second painting of artist to the lone double
  NoSecond,    // seat, asked in turn, adds none
  KeepsFree,   // nobody added one: seat keeps its lone double of artist for nothing
  SetsPrice,   // seat sets a fixed price of amount
  Declines,    // seat does not buy at the fixed price
  Opens,       // an open auction's bidding among the computer seats: seat leads at amount
  Bids,        // seat bids amount (a once-around turn, or Doris and the leader in an open auction)
  Passes,      // seat passes
  HighBid,     // an open auction's final high bid: seat at amount
  SealedBid,   // a hidden auction, once settled: seat's sealed bid of amount
  Sold,        // seat buys `paintings` of artist from seller for amount; seat == seller keeps it
  RoundEnds,   // the round is valued, ended by `cause` (a RoundEndCause) with seat's artist
  Place,       // artist takes the round's place, worth amount this round and total a painting
  Paid,        // the bank pays seat amount for `paintings` valued paintings
  Wins,        // seat wins the game with amount
};
constexpr int LogEventCount = static_cast<int>(LogEvent::Wins);

// What ended a round, as its RoundEnds entry gives it.
enum class RoundEndCause : int {
  Untold = 0,       // a kept game of format 3 or before, or the driver's call of EndOfRound
  FifthOffered,     // seat offers the fifth painting of artist
  PairOffered,      // seat offers a double of artist with its second: the fourth and fifth
  DoubleCompleted,  // seat completes the lone double of artist: the fourth and fifth
  HandsEmpty,       // nobody holds a card; no seat or artist
};
constexpr int RoundEndCauseCount = static_cast<int>(RoundEndCause::HandsEmpty);

// The cause names the seat and the artist that ended the round.
constexpr bool causeNamesSeat(RoundEndCause c) { return c != RoundEndCause::Untold && c != RoundEndCause::HandsEmpty; }

// Which of the entry's numbers an event gives; the others stay 0.
struct LogFields {
  bool seat = false, artist = false, kind = false, paintings = false, amount = false, seller = false, place = false,
       total = false, cause = false;
};

struct LogEventInfo {
  std::string_view name;  // as a kept game writes it
  LogFields fields;
};

inline constexpr std::array<LogEventInfo, LogEventCount + 1> LogEvents = {{
    {"", {}},
    {"offer", {.seat = true, .artist = true, .kind = true, .paintings = true}},
    {"loneDouble", {.seat = true, .artist = true}},
    {"addsSecond", {.seat = true, .artist = true}},
    {"noSecond", {.seat = true, .artist = true}},
    {"keepsFree", {.seat = true, .artist = true}},
    {"setsPrice", {.seat = true, .amount = true}},
    {"declines", {.seat = true}},
    {"opens", {.seat = true, .amount = true}},
    {"bids", {.seat = true, .amount = true}},
    {"passes", {.seat = true}},
    {"highBid", {.seat = true, .amount = true}},
    {"sealedBid", {.seat = true, .amount = true}},
    {"sold", {.seat = true, .artist = true, .paintings = true, .amount = true, .seller = true}},
    {"roundEnds", {.seat = true, .artist = true, .cause = true}},
    {"place", {.artist = true, .amount = true, .place = true, .total = true}},
    {"paid", {.seat = true, .paintings = true, .amount = true}},
    {"wins", {.seat = true, .amount = true}},
}};

inline const LogEventInfo& infoOf(LogEvent e) { return LogEvents[static_cast<int>(e)]; }

struct LogEntry {
  LogEvent event = LogEvent::Offer;
  int round = 0;
  int seat = 0;
  int artist = 0;
  int kind = 0;
  int paintings = 0;
  int amount = 0;
  int seller = 0;
  int place = 0;
  int total = 0;
  int cause = 0;  // a RoundEndCause

  bool operator==(const LogEntry&) const = default;
};

using AuctionLog = std::vector<LogEntry>;

}  // namespace canvora
