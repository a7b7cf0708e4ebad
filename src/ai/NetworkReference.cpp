/*
 * Runs the forward pass unit by unit, straight from the weight table. It writes cells 96..136 of
 * the record and returns the output.
 */
#include "ai/NetworkReference.h"

#include "ai/Network.h"

namespace canvora {

float referenceForwardPass(GameRecord& r)
{
  const int round = r.Round;
  for (int u = 96; u <= 135; ++u) {
    float sum = 0;  // single precision, like the cell: every term is rounded into it
    for (int j = 1; j <= 95; ++j) sum = sum + r.Weights[weightNumber(j, u)][round] * r.networkCells[j];
    // The bias enters as weight times -1, bit for bit the subtraction the laid-out pass does.
    sum = sum + r.Weights[weightNumber(0, u)][round] * -1.0f;
    r.networkCells[u] = hiddenActivation(clampSum(sum));
  }
  float sum = 0;
  for (int u = 96; u <= 135; ++u) sum = sum + r.Weights[weightNumber(u, 136)][round] * r.networkCells[u];
  sum = clampSum(sum + r.Weights[weightNumber(0, 136)][round] * -1.0f);
  r.networkCells[136] = outputActivation(sum);
  return r.networkCells[136];
}

}  // namespace canvora
