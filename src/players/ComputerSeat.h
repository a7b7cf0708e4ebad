#pragma once
// The computer seats' judgement: the card evaluator picks the lot and the completion of a
// lone double, the network prices the limit and the fixed price. It thinks on the table the
// rules lay for its seat (rules/ThinkingTable.h), whose last network output the rules take
// back for the evaluator, and it draws its ties from the game's generator, so the order in
// which the rules ask is part of play.

#include <array>
#include <optional>

#include "model/Game.h"
#include "model/SeatPlayer.h"

namespace canvora {

class ComputerSeat final : public SeatPlayer {
public:
  Offer offerCard(Game& g, int seat) override;
  SecondCard secondCard(Game& g, int seat) override;
  int completeLoneDouble(Game& g, int seat) override;
  int bidLimit(Game& g, int seat) override;
  int nextSellersLimit(Game& g, int seat, int limit) override;
  int fixedPrice(Game& g, int seat) override;
  BidAnswer bidOrPass(Game& g, int seat) override;
  bool answersYes(Game& g, int seat, const std::string& question) override;
};

// Seats 1..3 get a computer seat each.
void handOverComputerSeats(Game& g);
// Seat 1..3 gets `player`: any player may sit in any of them.
void handOverSeat(Game& g, int seat, std::unique_ptr<SeatPlayer> player);

// A computer seller's pick from the n cards laid out in handScores: the best score, drawn at
// random among equal scores; a double takes the seat's highest-numbered single of its
// artist along, and a double without one loses its score once before it may go up alone.
Offer chooseComputerLot(Game& g, int n);
// The single of the m candidates laid out in completion mode with the best score above 0
// (the first among equals); 0 when none scores above 0.
int bestCompletion(const GameRecord& r, int m);
// The next seller's limit, lowered when that seat is expected to end the round with its own
// next painting. Leaves every card of the lot with its old code.
int nextSellersCap(Game& g, int next, int limit);
// The value the lot is foreseen to have at the round's end when the hand laid out in
// handScores (n columns) holds a top-scored card that would end the round; none otherwise.
// count: paintings bought this round by artist, the lot included.
std::optional<int> foreseenLotValue(const GameRecord& r, int n, const std::array<double, 6>& count, int lotArtist);

}  // namespace canvora
