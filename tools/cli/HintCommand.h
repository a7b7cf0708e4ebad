#pragma once
// The driver's `hint [PLAYOUTS]`: the hint the window gives for the state at hand, one line.

#include <ostream>

#include "CommandArgs.h"
#include "model/Game.h"

namespace canvora::cli {

void hintCommand(const Game& g, Args& args, std::ostream& out);

}  // namespace canvora::cli
