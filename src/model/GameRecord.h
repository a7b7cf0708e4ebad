#pragma once
// The one record that every step of play reads and writes. Tables keep the game's
// 1-based indices; slot 0 is never written and reads 0 unless the name says otherwise.

#include <array>
#include <cstdint>
#include <string>

#include "model/SalesLedger.h"
#include "model/TableFacts.h"

namespace canvora {

using Int = std::int16_t;  // money, bids, codes and counts are 16-bit signed throughout

constexpr int SeatCount = 4;
constexpr int HumanSeat = 4;
constexpr int CardCount = 70;
constexpr int ArtistCount = 5;
constexpr int RoundCount = 4;
constexpr int HandSlots = 17;
constexpr int NetworkCellCount = 136;
constexpr int WeightCount = 3881;

// Where a card is (CardLoc).
namespace Loc {
constexpr Int Deck = 0;
constexpr Int FirstHand = 1, LastHand = 4;      // in the hand of seat 1..4: the code is the seat
constexpr Int FirstBought = 5, LastBought = 8;  // bought this round by seat 1..4 (boughtBy)
constexpr Int EndedRound = 9;                   // offered as the fifth card, or a lone double on offer
constexpr Int OutOfPlay = 10;
constexpr Int HumanOnBlock = 11;

// The code of a card seat 1..4 bought this round.
constexpr Int boughtBy(int seat) { return static_cast<Int>(FirstBought + seat - 1); }
constexpr bool isBought(int code) { return code >= FirstBought && code <= LastBought; }
// The seat that bought a card of code `code`, which isBought.
constexpr int buyerOf(int code) { return code - FirstBought + 1; }
}  // namespace Loc

// The turn states: the point where play waits for the human, and what for (ARCHITECTURE.md
// draws them and their moves). The record keeps a state as its number, GameState, which the
// dump prints and the driver's `set GameState N` writes; no other number occurs in play.
enum class TurnState : Int {
  NoGame = 0,             // before the first New Game: only the menu leads on
  HumanPicks = 1,         // the human sells: a double-click on a painting of the hand
  HumanPicksSecond = 2,   // the human offered a double: its second card, No Second Card or Cancel
  HumanSetsPrice = 4,     // the human's fixed price: the bid box, then Confirm Price
  FixedPriceBought = 5,   // a fixed-price lot was sold: Confirm (OK) moves on to the next seller
  AwaitingBid = 9,        // a lot is up for auction: the human's bid or pass, then Confirm
  HumanMayComplete = 10,  // another seat's lone double: the human's single, or No Second Card
  Settled = 11,           // a lot was sold or a lone double kept: Confirm moves on to the next seller
  RoundValued = 13,       // the round was valued: Confirm starts the next round
  GameOver = 66,          // the winner is named: Confirm shows and hides the history
};

constexpr std::array<TurnState, 10> AllTurnStates = {
    TurnState::NoGame,           TurnState::HumanPicks,  TurnState::HumanPicksSecond, TurnState::HumanSetsPrice,
    TurnState::FixedPriceBought, TurnState::AwaitingBid, TurnState::HumanMayComplete, TurnState::Settled,
    TurnState::RoundValued,      TurnState::GameOver,
};

// The turn states' numbers, as GameState holds them; for whoever reads or writes the field
// itself, as the driver and the tests do.
namespace State {
constexpr Int NoGame = static_cast<Int>(TurnState::NoGame);
constexpr Int HumanPicks = static_cast<Int>(TurnState::HumanPicks);
constexpr Int HumanPicksSecond = static_cast<Int>(TurnState::HumanPicksSecond);
constexpr Int HumanSetsPrice = static_cast<Int>(TurnState::HumanSetsPrice);
constexpr Int FixedPriceBought = static_cast<Int>(TurnState::FixedPriceBought);
constexpr Int AwaitingBid = static_cast<Int>(TurnState::AwaitingBid);
constexpr Int HumanMayComplete = static_cast<Int>(TurnState::HumanMayComplete);
constexpr Int Settled = static_cast<Int>(TurnState::Settled);
constexpr Int RoundValued = static_cast<Int>(TurnState::RoundValued);
constexpr Int GameOver = static_cast<Int>(TurnState::GameOver);
}  // namespace State

// Scratch fields: networkCells and lastNetworkOutput, handScores, estimatedValue and the running totals ArtValue[a][0].
// The network's input encoding (calcneurons) writes networkCells and the running totals, the card evaluator (SetUpHand)
// handScores and estimatedValue; the seat weighing a move reads them straight after, and the round's end rewrites the
// running totals before the bank pays by them. A look ahead that must leave no trace keeps them with ScratchKept
// (model/ScratchKept.h): the autopilot for the human's seat, and the next seller's foresight.
struct GameRecord {
  std::array<Int, CardCount + 1> CardLoc{};
  Int GameState = 0;  // the TurnState's number; the engine reads and writes it as turnState()
  Int Round = 0;
  Int CurSeller = 0;
  Int AucCard = 0;
  Int SecondCard = 0;
  std::array<Int, SeatCount + 1> Money{};
  std::array<std::array<Int, RoundCount + 1>, ArtistCount + 1>
      ArtValue{};                                                // [artist][round], round 0 = running total (scratch)
  RoundLedgers RoundLog{};                                       // every seat's account of every round: [seat][round]
  std::array<std::array<float, HandSlots + 1>, 8> handScores{};  // scratch: [row 1..7][column 1..17]
  std::array<Int, SeatCount + 1> Bids{};
  Int HighBidder = 0;
  Int amountKeptOnPass = 0;
  Int MinBid = 0;
  Int MaxBid = 0;
  std::array<float, NetworkCellCount + 1> networkCells{};  // scratch
  // What the last network run gave (networkCells' output cell), named apart: the evaluator's
  // fixed-price bonus reads it, so it is part of play, kept and restored with the cells.
  float lastNetworkOutput = 0;
  std::array<std::array<float, RoundCount + 1>, WeightCount + 1> Weights{};  // [weight number][round]
  std::array<std::array<float, 2>, 22> PlayParamA{};                         // [row 1..21][column 1]
  std::array<std::array<float, 2>, 23> PlayParamB{};                         // [row 1..20][column 1]
  std::array<Int, SeatCount + 1> ParamSet{};
  std::array<Int, SeatCount + 1> ParamRow{};
  Int estimatedValue = 0;  // scratch
  // Kept by the one transfer of money (rules/Payments) since New Game: what the bank paid
  // the seats less what it took. The seats hold StartMoneyOfAllSeats plus it; the consistency check holds
  // them to that.
  long bankNet = 0;
  TableFacts table;  // what the table shows; the board is drawn from it

  TurnState turnState() const { return static_cast<TurnState>(GameState); }
  void setTurnState(TurnState state) { GameState = static_cast<Int>(state); }

  bool operator==(const GameRecord&) const = default;
};

}  // namespace canvora
