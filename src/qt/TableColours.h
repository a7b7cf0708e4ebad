#pragma once
// The table's own colours. The table is the game's look and is painted alike on a light
// desktop and on a dark one: the backgrounds its controls are drawn on (the buttons' faces,
// the bid box, the history) are the game's, never the desktop's, so that each text colour
// the board gives lies on the background it was chosen with. The menus and the windows and
// dialogs beside the table have no colours of their own and take the desktop's.

#include <QPalette>

namespace canvora::gui {

// Every role of every group, so that no colour of the desktop's shows through: the green
// cloth, white boxes and fields with black text, light grey button faces, and greyed
// captions dark enough to be read on those faces.
QPalette tablePalette();

}  // namespace canvora::gui
