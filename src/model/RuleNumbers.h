#pragma once
// The numbers the rules play and price paintings by, each written once: the money a seat
// starts with, the deal of each round, the painting that ends a round, the bank's payout by
// place and what follows from it, and the network output's knee. Whatever needs them, the
// rules or a computer seat's judgement, reads them here, so a change of rule is one edit.

#include <array>

#include "model/GameRecord.h"

namespace canvora {

// Each seat's money at New Game; all the seats hold this much together, plus the bank's net
// payments.
constexpr int StartMoney = 100;
constexpr int StartMoneyOfAllSeats = SeatCount * StartMoney;

// The cards dealt to each seat at the start of rounds 1..RoundCount; [0] unused.
constexpr std::array<int, RoundCount + 1> DealOfRound = {0, 9, 4, 4, 0};

// What the bank pays per painting at a round's end to the artists of the first places by
// paintings sold; [0] unused. No place beyond them pays.
constexpr std::array<int, 4> PayoutOfPlace = {0, 30, 20, 10};
constexpr int PaidPlaces = static_cast<int>(PayoutOfPlace.size()) - 1;
constexpr int payoutOfPlace(int place) { return place >= 1 && place <= PaidPlaces ? PayoutOfPlace[place] : 0; }
constexpr int FirstPlacePayout = PayoutOfPlace[1];
constexpr int DoubleFirstPlacePayout = 2 * FirstPlacePayout;  // a double is two paintings

// The painting of one artist offered that ends the round unsold: the fifth. So once four are
// sold the next one offered ends it, and a double, two paintings, ends it one painting sooner.
constexpr int PaintingsEndingRound = 5;
constexpr int SoldBeforeRoundEnds = PaintingsEndingRound - 1;

// The network output at which a limit's formula changes piece, in hundredths. The limits
// compare with it in single precision, the card evaluator in double: OutputKnee<float>,
// OutputKnee<double>.
constexpr int OutputKneeHundredths = 24;
template <class Real>
constexpr Real OutputKnee = static_cast<Real>(OutputKneeHundredths) / static_cast<Real>(100);
// First place's payout at the knee, where the two pieces meet while nothing is earned yet.
constexpr double FirstPlacePayoutAtKnee = FirstPlacePayout * OutputKneeHundredths / 100.0;

// An artist's running total: its values of rounds 1..throughRound added up. Rounds not yet
// valued hold 0, so through the last round it is the total so far.
inline int runningTotal(const GameRecord& r, int a, int throughRound = RoundCount)
{
  int total = 0;
  for (int round = 1; round <= throughRound; ++round) total += r.ArtValue[a][round];
  return total;
}

// The most one painting of artist a can be worth at the end of this round: first place's
// payout on top of its running total.
inline int topValueOf(const GameRecord& r, int a) { return FirstPlacePayout + runningTotal(r, a); }

}  // namespace canvora
