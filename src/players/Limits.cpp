/*
 * Turns a network output into money for computer seats. At or below the knee the output scales the
 * top value linearly; above it, the top value less the first-place payout stays fixed and only the
 * payout scales with the output, doubled for a double lot. computerLimit and computerFixedPrice
 * both build on this split.
 */
#include "players/Limits.h"

#include "model/NumberForms.h"
#include "model/RuleNumbers.h"

namespace canvora {

int networkLimit(float networkOutput, int TopValue, bool isDouble)
{
  const double output = networkOutput;
  if (networkOutput <= LowOutputThreshold) {
    const int limit = static_cast<int>(bankersRound(TopValue * output));
    return isDouble ? 2 * limit : limit;
  }
  if (isDouble)
    return static_cast<int>(bankersRound(2.0 * (TopValue - FirstPlacePayout) + DoubleFirstPlacePayout * output));
  return static_cast<int>(bankersRound((TopValue - FirstPlacePayout) + FirstPlacePayout * output));
}

int computerLimit(float networkOutput, int TopValue, bool isDouble, bool isSeller, int money)
{
  int limit = networkLimit(networkOutput, TopValue, isDouble);
  // A seller bids 0.55 of the limit, rounded half to even: a limit of 50 gives 27.5, which rounds
  // to 28.
  if (isSeller) limit = static_cast<int>(bankersRound(limit * 0.55));
  return limit >= money ? money : limit;
}

int computerFixedPrice(float networkOutput, float priceFactor, int TopValue, bool isDouble, int sellerMoney)
{
  const double output = networkOutput;
  const double factor = priceFactor;
  int price;
  if (networkOutput <= LowOutputThreshold) {
    price = static_cast<int>(bankersRound(TopValue * output));
    // At or below the knee the price factor applies only to a double, and to the single price
    // already rounded.
    if (isDouble) price = static_cast<int>(bankersRound(2.0 * price * factor));
  } else if (isDouble) {
    price =
        static_cast<int>(bankersRound(2.0 * (TopValue - FirstPlacePayout) + DoubleFirstPlacePayout * output * factor));
  } else {
    price = static_cast<int>(bankersRound((TopValue - FirstPlacePayout) + FirstPlacePayout * output * factor));
  }
  // A price that rounds to 0 is raised to 1 before the money cap, which can still bring it lower.
  if (price == 0) price = 1;
  return sellerMoney < price ? sellerMoney : price;
}

}  // namespace canvora
