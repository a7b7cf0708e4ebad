#pragma once
// The menu commands and the About box.

#include "model/Game.h"

namespace canvora {

void menuStartNewGame_Click(Game& g);
void leave_Click(Game& g);
void mnuRunReadme_Click(Game& g);
void mnuAbout_Click(Game& g);
void cmdOK_Click(Game& g);

}  // namespace canvora
