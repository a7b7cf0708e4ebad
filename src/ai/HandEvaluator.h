#pragma once
// Lays out a seat's hand in handScores and scores every card.

#include "model/Game.h"

namespace canvora {

// The rows of handScores; column k (1..n) is the k-th card examined, in card order.
namespace HandRow {
constexpr int Card = 1;      // the card's number, as a float
constexpr int Gain = 2;      // what the lot does at once to the artists' places the seat holds
constexpr int Outlook = 3;   // what it brings within reach of them
constexpr int Estimate = 4;  // the price the network foresees for the lot
constexpr int Singles = 5;   // what the seat's other singles of the artist are worth keeping
constexpr int Doubles = 6;   // the same of its other doubles, or pairs when completing
constexpr int Score = 7;     // the weighted sum of the features that ranks the cards
// Feature j (1..FeatureCount) of the play parameters weighs row FirstFeature + j - 1.
constexpr int FirstFeature = Gain;
constexpr int Last = Score;
}  // namespace HandRow

// Lays out the cards of seat `WhichPlayer` in handScores and scores each: in offer mode
// (IsAlreadyDouble 0) every card of the hand, as the lot it would open; in completion mode
// (IsAlreadyDouble the number of a double on offer) every card of the double's artist, as
// its second card.
// Requires: Round 1..4, the seat's ParamSet and ParamRow 0..1, the network laid out as
// calcneurons requires.
// Guarantees: handScores rows 1..7 of columns 1..17 cleared, then columns 1..n filled; row 0
// and column 0 are not touched. On the way it writes the scratch fields estimatedValue, networkCells
// and the running totals (one network evaluation for each card whose lot would not end the
// round), and nothing else of the record.
// Returns n, the number of cards examined.
int SetUpHand(Game& g, int WhichPlayer, int IsAlreadyDouble);

}  // namespace canvora
