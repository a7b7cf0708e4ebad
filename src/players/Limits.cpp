#include "players/Limits.h"

#include "model/NumberForms.h"
#include "model/RuleNumbers.h"

namespace canvora {

int networkLimit(float N, int TopValue, bool isDouble)
{
  const double n = N;
  if (N <= LowOutputThreshold) {
    const int limit = static_cast<int>(bankersRound(TopValue * n));
    return isDouble ? 2 * limit : limit;
  }
  if (isDouble) return static_cast<int>(bankersRound(2.0 * (TopValue - FirstPlacePayout) + DoubleFirstPlacePayout * n));
  return static_cast<int>(bankersRound((TopValue - FirstPlacePayout) + FirstPlacePayout * n));
}

int computerLimit(float N, int TopValue, bool isDouble, bool isSeller, int money)
{
  int limit = networkLimit(N, TopValue, isDouble);
  if (isSeller) limit = static_cast<int>(bankersRound(limit * 0.55));
  return limit >= money ? money : limit;
}

int computerFixedPrice(float N, float F, int TopValue, bool isDouble, int sellerMoney)
{
  const double n = N;
  const double f = F;
  int price;
  if (N <= LowOutputThreshold) {
    price = static_cast<int>(bankersRound(TopValue * n));
    if (isDouble) price = static_cast<int>(bankersRound(2.0 * price * f));
  } else if (isDouble) {
    price = static_cast<int>(bankersRound(2.0 * (TopValue - FirstPlacePayout) + DoubleFirstPlacePayout * n * f));
  } else {
    price = static_cast<int>(bankersRound((TopValue - FirstPlacePayout) + FirstPlacePayout * n * f));
  }
  if (price == 0) price = 1;
  return sellerMoney < price ? sellerMoney : price;
}

}  // namespace canvora
