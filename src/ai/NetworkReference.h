#pragma once
// The forward pass written as plainly as the rules read, one unit after another, straight
// from the weight table. The laid-out pass of calcneurons must agree with it bit for bit;
// tests and benchmarks compare the two.

#include "model/GameRecord.h"

namespace canvora {

// Evaluates the inputs networkCells[1..95] as they stand with weight set Round; returns networkCells[136].
float referenceForwardPass(GameRecord& r);

}  // namespace canvora
