#pragma once
// The shipped tables come in two bundles: the first holds the weight tables of rounds 1
// and 2 and the play parameters, the second the weight tables of rounds 3 and 4.

#include <string_view>

namespace canvora {

struct DataBundle {
  int number = 0;
  // The table of that name in this bundle; empty when the bundle does not hold it.
  std::string_view table(std::string_view name) const;
};

DataBundle openDataBundle(int number);

}  // namespace canvora
