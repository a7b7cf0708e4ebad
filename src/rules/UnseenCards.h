#pragma once
// What a seat cannot see: the deck and the other seats' hands. A look ahead from that seat
// deals these cards afresh among their places, each place keeping its count, so that no
// choice it makes can follow the real arrangement.

#include "model/GameRecord.h"
#include "model/Random.h"

namespace canvora {

// Card n lies in the deck or in another seat's hand, and is not the lot on offer.
bool isUnseen(const GameRecord& r, int seat, int n);

// Shuffles the cards unseen by `seat` among the deck and the other hands, each keeping its
// count. Only the set of those cards and the generator decide where each goes.
void dealUnseenAfresh(GameRecord& r, int seat, Random& random);

// The cards unseen by `seat`, laid in ascending number among their places in a fixed order,
// each place keeping its count: nothing of the real arrangement is left.
void layUnseenInOrder(GameRecord& r, int seat);

// The seats' scratch tables and the limits they named for the lot: another seat's thinking,
// which the seat may not read. Its own limit stays.
void forgetOthersThinking(GameRecord& r, int seat);

}  // namespace canvora
