#pragma once
// The Confirm button: the one control that moves play on from every waiting point.

#include "model/Game.h"

namespace canvora {

void BW_confirm_Click(Game& g);

}  // namespace canvora
