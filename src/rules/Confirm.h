#pragma once
// The Confirm button: the one control that moves play on from every waiting point.

#include "model/Game.h"

namespace canvora {

// What it does depends on the turn state; the turn states in ARCHITECTURE.md list each.
void BW_confirm_Click(Game& g);

}  // namespace canvora
