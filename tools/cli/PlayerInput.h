#pragma once
// What a player's hand does on the window: clicks, double-clicks, typing and keys reach
// a handler only through a control that is visible and enabled, as the window allows.

#include <string_view>

#include "CommandArgs.h"
#include "game/Game.h"

namespace canvora::cli {

// `args` follows the command word; each fails with ScriptError before touching the game.
void clickCommand(Game& g, Args& args);
void dblclickCommand(Game& g, Args& args);
void typeCommand(Game& g, Args& args);
void keyCommand(Game& g, Args& args);

}  // namespace canvora::cli
