#pragma once
// The one record that every step of play reads and writes. Tables keep the game's
// 1-based indices; slot 0 is never written and reads 0 unless the name says otherwise.

#include <array>
#include <cstdint>
#include <string>

#include "model/TableFacts.h"

namespace canvora {

using Int = std::int16_t;  // money, bids, codes and counts are 16-bit signed throughout

constexpr int SeatCount = 4;
constexpr int HumanSeat = 4;
constexpr int CardCount = 70;
constexpr int ArtistCount = 5;
constexpr int RoundCount = 4;
constexpr int HandSlots = 17;
constexpr int NeuronCount = 136;
constexpr int WeightCount = 3881;

// Where a card is (CardLoc).
namespace Loc {
constexpr Int Deck = 0;
constexpr Int FirstHand = 1, LastHand = 4;      // in the hand of seat 1..4
constexpr Int FirstBought = 5, LastBought = 8;  // bought this round by seat code - 4
constexpr Int EndedRound = 9;                   // offered as the fifth card, or a lone double on offer
constexpr Int OutOfPlay = 10;
constexpr Int HumanOnBlock = 11;
}  // namespace Loc

// The turn states (GameState); no other value occurs.
namespace State {
constexpr Int NoGame = 0;
constexpr Int HumanPicks = 1;
constexpr Int HumanPicksSecond = 2;
constexpr Int HumanSetsPrice = 4;
constexpr Int FixedPriceBought = 5;
constexpr Int AwaitingBid = 9;
constexpr Int HumanMayComplete = 10;
constexpr Int Settled = 11;
constexpr Int RoundValued = 13;
constexpr Int GameOver = 66;
}  // namespace State

constexpr std::array<Int, 10> KnownGameStates = {0, 1, 2, 4, 5, 9, 10, 11, 13, 66};

// Scratch fields: Neuron, HandEval, EstValue and the running totals ArtValue[a][0]. The
// network's input encoding (calcneurons) writes Neuron and the running totals, the card
// evaluator (SetUpHand) HandEval and EstValue; the seat weighing a move reads them straight
// after, and the round's end rewrites the running totals before the bank pays by them.
// A look ahead that must leave no trace keeps them with ScratchKept (model/ScratchKept.h):
// the autopilot for the human's seat, and the next seller's foresight.
struct GameRecord {
  std::array<Int, CardCount + 1> CardLoc{};
  Int GameState = 0;
  Int Round = 0;
  Int CurSeller = 0;
  Int AucCard = 0;
  Int SecondCard = 0;
  std::array<Int, SeatCount + 1> Money{};
  std::array<std::array<Int, RoundCount + 1>, ArtistCount + 1>
      ArtValue{};  // [artist][round], round 0 = running total (scratch)
  std::array<std::array<std::string, RoundCount + 1>, SeatCount + 1> RoundLog{};  // [seat][round]
  std::array<std::array<float, HandSlots + 1>, 8> HandEval{};                     // scratch: [row 1..7][column 1..17]
  std::array<Int, SeatCount + 1> Bids{};
  Int HighBidder = 0;
  Int HumanBid = 0;
  Int MinBid = 0;
  Int MaxBid = 0;
  std::array<float, NeuronCount + 1> Neuron{};                               // scratch
  std::array<std::array<float, RoundCount + 1>, WeightCount + 1> Weights{};  // [weight number][round]
  std::array<std::array<float, 2>, 22> PlayParamA{};                         // [row 1..21][column 1]
  std::array<std::array<float, 2>, 23> PlayParamB{};                         // [row 1..20][column 1]
  std::array<Int, SeatCount + 1> ParamSet{};
  std::array<Int, SeatCount + 1> ParamRow{};
  Int EstValue = 0;  // scratch
  // Kept by the one transfer of money (rules/Payments) since New Game: what the bank paid
  // the seats less what it took. The seats hold 400 plus it; the consistency check holds
  // them to that.
  long bankNet = 0;
  TableFacts table;  // what the table shows; the board is drawn from it

  bool operator==(const GameRecord&) const = default;
};

}  // namespace canvora
