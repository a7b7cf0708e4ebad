#pragma once
// What the network's output is worth in money: a computer seat's limit and a computer
// seller's fixed price. The output is compared with the knee in single precision; the arithmetic is
// done in double precision and rounded half to even.

#include "model/RuleNumbers.h"

namespace canvora {

constexpr float LowOutputThreshold = OutputKnee<float>;

// The most a computer seat pays for the lot, before the seller's discount and the money cap.
int networkLimit(float networkOutput, int TopValue, bool isDouble);
// The limit as it goes into Bids(seat): a seller bids 0.55 of it, nobody above his money.
int computerLimit(float networkOutput, int TopValue, bool isDouble, bool isSeller, int money);
// A computer seller's fixed price with the seller's price factor.
int computerFixedPrice(float networkOutput, float priceFactor, int TopValue, bool isDouble, int sellerMoney);

}  // namespace canvora
