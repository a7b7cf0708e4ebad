#pragma once
// The script's words for a player's hand on the window, handed to the core's input
// routing so that the driver and the window deliver exactly the same events.

#include "CommandArgs.h"
#include "model/Game.h"

namespace canvora::cli {

// `args` follows the command word; each fails with ScriptError before touching the game.
void clickCommand(Game& g, Args& args);
void dblclickCommand(Game& g, Args& args);
void typeCommand(Game& g, Args& args);
void keyCommand(Game& g, Args& args);

}  // namespace canvora::cli
