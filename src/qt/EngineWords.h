#pragma once
// The engine makes its words from its own catalogue; in the window they come in the
// player's language, through the translations Qt has loaded.

namespace canvora::gui {

// Hands the engine a translator that asks Qt's. Once is enough; again does no harm.
void translateEngineWords();

}  // namespace canvora::gui
