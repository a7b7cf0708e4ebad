#pragma once
// The shipped tables come in two bundles: the first holds the weight tables of rounds 1
// and 2 and the play parameters, the second the weight tables of rounds 3 and 4.

#include <string_view>

#include "model/GameRecord.h"
#include "model/NetworkWeights.h"

namespace canvora {

struct DataBundle {
  int number = 0;
  // The table of that name in this bundle; empty when the bundle does not hold it.
  std::string_view table(std::string_view name) const;
};

DataBundle openDataBundle(int number);

// Reads the weight and play-parameter tables from the bundles, in the bundles' order (every
// seat starting on parameter set and row 1), and lays the weights out for the forward pass.
void loadShippedTables(GameRecord& r, NetworkWeights& network);

}  // namespace canvora
