#pragma once
// The network's answers kept for questions asked again. A question is everything an
// evaluation that rebuilds its inputs reads: the card places, the artists' values of the
// four rounds, the round, the seat asking, the lot and the seller, and which laid-out
// weights answer. Play asks the same question several times on one board (a seat weighs
// every card of its hand, two cards of one artist and kind alike; the next seller's hand is
// weighed again at every bid), and a kept answer restores every cell the evaluation writes,
// so what follows reads exactly what a new run would have left.

#include <array>
#include <cstdint>
#include <type_traits>

#include "ai/InputEncoding.h"
#include "model/GameRecord.h"

namespace canvora {

struct NetworkQuestion {
  std::uint64_t weights = 0;  // LaidOutWeights::stamp
  std::array<Int, CardCount + 1> cardLoc{};
  std::array<Int, ArtistCount * RoundCount> artValue{};  // rounds 1..4 of artists 1..5
  Int round = 0;
  std::int32_t player = 0, zartist = 0, doubleLot = 0, auctioneer = 0;
  std::int32_t unused[2] = {};  // no padding, so questions compare and hash as bytes
};
static_assert(std::has_unique_object_representations_v<NetworkQuestion>);

// The auction kind is left out: the inputs do not depend on it.
NetworkQuestion questionOf(const GameRecord& r, std::uint64_t weights, int player, int zartist, LotSize lot,
                           int Auctioneer);

// Each thread keeps its own answers, as each plays its own games; an answer is replaced
// by a later question of the same hash slot, never given for another question.
// `cells` are the network's cells 1..NetworkCellCount, as an evaluation leaves them.
bool recallAnswer(const NetworkQuestion& q, float* cells);
void keepAnswer(const NetworkQuestion& q, const float* cells);

}  // namespace canvora
