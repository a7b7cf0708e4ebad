#pragma once
// The bidding network: 95 inputs, 40 hidden units, one output between 0 and 1.

#include "model/Game.h"

namespace canvora {

// Sees the inputs and output of every evaluation as it ends, e.g. to collect training data.
struct NetworkObserver {
  virtual ~NetworkObserver() = default;
  virtual void evaluated(const Game& g, int player, int auction, int zartist, int dualauc, int Auctioneer) = 0;
};

// One evaluation from seat `player`'s view; returns Neuron(136). CalcGround -1 rebuilds the inputs.
float calcneurons(Game& g, int player, int auction, int zartist, int dualauc, int Auctioneer, int CalcGround);
int WhichCnxn(int From, int Tzo);
float ActiveFunction(float inpu);

// The output unit's activation: logistic with slope 1/2, in double precision.
float outputActivation(float x);
// A summed input beyond plus or minus 500 becomes 500 with its sign; 500 itself stays.
float clampSum(float x);

}  // namespace canvora
