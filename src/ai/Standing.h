#pragma once
// How the running round stands for one seat: which artists lead, what their paintings are
// worth, what the seat has bought; and what offering a lot of an artist does to that.

#include <array>

#include "model/GameRecord.h"

namespace canvora {

struct Standing {
  std::array<int, ArtistCount + 1> SoldCount{};  // bought this round by any seat
  std::array<int, ArtistCount + 1> OwnCount{};   // bought this round by the examined seat
  std::array<int, ArtistCount + 1> ArtWorth{};   // running total + the last paid place's payout
  std::array<int, 4> TopArtist{};                // [1..3]
  int RoundStage = 0;                            // 0..3
};

// The snapshot for seat `seat`, taken before any card is examined.
Standing takeStanding(const GameRecord& r, int seat);

struct StandingGains {
  float gain = 0;     // handScores row HandRow::Gain
  float outlook = 0;  // handScores row HandRow::Outlook
};

// What a lot of `lotSize` paintings (1 or 2) of artist `lotArtist` does to the seat's purchases.
StandingGains standingGains(const Standing& st, int lotArtist, int lotSize);

}  // namespace canvora
