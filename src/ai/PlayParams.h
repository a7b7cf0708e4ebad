#pragma once
// The evaluator's feature weights, read from the two play-parameter tables.

#include <array>

#include "model/GameRecord.h"

namespace canvora {

constexpr int FeatureCount = 5;  // handScores rows HandRow::Gain..HandRow::Doubles

// w(j) for j = 1..5 ([0] unused): the base weight of the round plus the adjustment of the
// round stage, each from the column the seat reads. A weight of 0 or less leaves its feature out.
std::array<float, FeatureCount + 1> featureWeights(const GameRecord& r, int seat, int round, int stage);

}  // namespace canvora
