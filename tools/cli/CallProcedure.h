#pragma once
// `call NAME [ARGS]`: running one procedure of the game directly.

#include <ostream>

#include "CommandArgs.h"
#include "model/Game.h"

namespace canvora::cli {

// Procedures with a result print it on one line to `out`.
void callCommand(Game& g, Args& args, std::ostream& out);

}  // namespace canvora::cli
