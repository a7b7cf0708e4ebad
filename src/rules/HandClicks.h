#pragma once
// Double-clicks on the human's hand images.

#include "model/Game.h"

namespace canvora {

// k is the image number 1..17.
void myHand_DblClick(Game& g, int k);

}  // namespace canvora
