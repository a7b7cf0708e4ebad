#pragma once
// What the network's output is worth in money: a computer seat's limit and a computer
// seller's fixed price. N is compared with 0.24 in single precision; the arithmetic is
// done in double precision and rounded half to even.

namespace canvora {

constexpr float LowOutputThreshold = 0.24f;

// The most a computer seat pays for the lot, before the seller's discount and the money cap.
int networkLimit(float N, int TopValue, bool isDouble);
// The limit as it goes into Bids(seat): a seller bids 0.55 of it, nobody above his money.
int computerLimit(float N, int TopValue, bool isDouble, bool isSeller, int money);
// A computer seller's fixed price with the seller's price factor F.
int computerFixedPrice(float N, float F, int TopValue, bool isDouble, int sellerMoney);

}  // namespace canvora
