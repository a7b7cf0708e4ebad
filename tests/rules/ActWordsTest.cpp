// What a frame of the computers' moves says beside the seat that acted: the happening's seat,
// artist and amount each in its place, and nothing for a happening of no seat.

#include <gtest/gtest.h>

#include "rules/AuctionLogWriter.h"

using namespace canvora;

namespace {

// Round-end causes cast to int so the cases can fill the entry's integer cause field.
constexpr int FifthOffered = static_cast<int>(RoundEndCause::FifthOffered);
constexpr int PairOffered = static_cast<int>(RoundEndCause::PairOffered);
constexpr int DoubleCompleted = static_cast<int>(RoundEndCause::DoubleCompleted);
constexpr int HandsEmpty = static_cast<int>(RoundEndCause::HandsEmpty);

TEST(ActWords, EachHappeningOfASeatInItsWords)
{
  // Each case pairs a log entry with the words expected beside the acting seat.
  const struct {
    LogEntry entry;
    const char* words;
  } cases[] = {
      {{.event = LogEvent::Offer, .seat = 2, .artist = 3, .paintings = 1}, "Offers Marisel"},
      {{.event = LogEvent::Offer, .seat = 2, .artist = 5, .paintings = 2}, "Offers two Zephyl"},
      {{.event = LogEvent::LoneDouble, .seat = 1, .artist = 2}, "Lone double Tuvo: a second?"},
      {{.event = LogEvent::AddsSecond, .seat = 3, .artist = 4}, "Adds a second Dervik"},
      {{.event = LogEvent::NoSecond, .seat = 3, .artist = 4}, "Adds none"},
      {{.event = LogEvent::KeepsFree, .seat = 4, .artist = 1}, "Keeps it for free"},
      {{.event = LogEvent::SetsPrice, .seat = 1, .amount = 25}, "Price 25"},
      {{.event = LogEvent::Declines, .seat = 2}, "Declines"},
      {{.event = LogEvent::Opens, .seat = 1, .amount = 12}, "Opens at 12"},
      {{.event = LogEvent::Opens, .seat = 1}, "Nobody opens"},
      {{.event = LogEvent::Bids, .seat = 3, .amount = 13}, "Bids 13"},
      {{.event = LogEvent::Passes, .seat = 4}, "Passes"},
      {{.event = LogEvent::HighBid, .seat = 2, .amount = 30}, "High bid 30"},
      {{.event = LogEvent::SealedBid, .seat = 1, .amount = 9}, "Sealed bid 9"},
      {{.event = LogEvent::Sold, .seat = 3, .artist = 1, .paintings = 1, .amount = 43, .seller = 2}, "Buys for 43"},
      {{.event = LogEvent::Sold, .seat = 2, .artist = 1, .paintings = 1, .amount = 0, .seller = 2}, "Keeps it"},
      {{.event = LogEvent::Sold, .seat = 4, .artist = 1, .paintings = 2, .amount = 9, .seller = 4},
       "Buys it back for 9"},
      {{.event = LogEvent::Wins, .seat = 1, .amount = 560}, "Wins with 560"},
      {{.event = LogEvent::RoundEnds, .seat = 3, .artist = 1, .cause = FifthOffered}, "Offers the fifth Ambrell"},
      {{.event = LogEvent::RoundEnds, .seat = 2, .artist = 2, .cause = PairOffered},
       "Offers the fourth and fifth Tuvo"},
      {{.event = LogEvent::RoundEnds, .seat = 4, .artist = 5, .cause = DoubleCompleted},
       "Completes it: the fifth Zephyl"},
      // Happenings the table says no words for beside a seat.
      {{.event = LogEvent::RoundEnds, .cause = HandsEmpty}, ""},
      {{.event = LogEvent::Paid, .seat = 2, .paintings = 2, .amount = 40}, ""},
      {{.event = LogEvent::Bids, .seat = 0, .amount = 3}, ""},
      {{.event = LogEvent::Bids, .seat = 5, .amount = 3}, ""},
      // A kept game's entry naming an artist out of range still gets words.
      {{.event = LogEvent::AddsSecond, .seat = 1, .artist = 9}, "Adds a second ?"},
  };
  // The full log line for the entry is printed on failure, to show which case went wrong.
  for (const auto& c : cases) EXPECT_EQ(actWords(c.entry), c.words) << logLine(c.entry);
}

// The log's lines with a count or a place, in each of their forms.
TEST(ActWords, TheLogCountsPaintingsAndNamesEachPlace)
{
  // Each case pairs an entry with the full sentence the log writes for it, including the seat's or
  // artist's name.
  const struct {
    LogEntry entry;
    const char* line;
  } cases[] = {
      {{.event = LogEvent::Paid, .seat = 4, .paintings = 3, .amount = 90}, "Doris is paid 90 for 3 paintings."},
      {{.event = LogEvent::Place, .artist = 1, .amount = 30, .place = 1, .total = 30},
       "Ambrell places first: 30 this round, 30 a painting."},
      {{.event = LogEvent::Place, .artist = 5, .amount = 10, .place = 3, .total = 40},
       "Zephyl places third: 10 this round, 40 a painting."},
      {{.event = LogEvent::RoundEnds, .round = 1, .seat = 1, .artist = 3, .cause = PairOffered},
       "Round 1 ends: Axel offers two paintings by Marisel, the fourth and fifth."},
      {{.event = LogEvent::AddsSecond, .seat = 2, .artist = 2}, "Beatrix adds a second Tuvo."},
      {{.event = LogEvent::NoSecond, .seat = 3, .artist = 2}, "Clemens adds none."},
      {{.event = LogEvent::KeepsFree, .seat = 1, .artist = 4},
       "Nobody adds one: Axel keeps the lone double Dervik for free."},
      {{.event = LogEvent::SetsPrice, .seat = 2, .amount = 25}, "Beatrix sets the price at 25."},
      {{.event = LogEvent::Declines, .seat = 4}, "Doris declines."},
      {{.event = LogEvent::Bids, .seat = 1, .amount = 14}, "Axel bids 14."},
      {{.event = LogEvent::Wins, .seat = 3, .amount = 480}, "Clemens wins with 480."},
  };
  // Entries are built inline, so every field left unnamed stays at its default.
  for (const auto& c : cases) EXPECT_EQ(logLine(c.entry), c.line);
}

}  // namespace
