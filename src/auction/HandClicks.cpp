#include "auction/HandClicks.h"

namespace canvora {

void myHand_DblClick(Game& g, int k)
{
  // The painting choice and the second card of a double act in states 1, 2 and 10 once
  // the auctions exist; every other state ignores the click.
  (void)g;
  (void)k;
}

}  // namespace canvora
