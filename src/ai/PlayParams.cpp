/*
 * Sums, for each of the five features, the round's base weight from the seat's ParamSet column and
 * the stage's adjustment from its ParamRow column.
 */
#include "ai/PlayParams.h"

namespace canvora {

std::array<float, FeatureCount + 1> featureWeights(const GameRecord& r, int seat, int round, int stage)
{
  std::array<float, FeatureCount + 1> w{};
  for (int j = 1; j <= FeatureCount; ++j)
    w[j] = r.PlayParamA[FeatureCount * (round - 1) + j][r.ParamSet[seat]] +
           r.PlayParamB[FeatureCount * stage + j][r.ParamRow[seat]];
  return w;
}

}  // namespace canvora
