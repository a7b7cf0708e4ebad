#pragma once
// The application as the desktop sees it: name, version, desktop entry and style. The game
// sets them, and so does every program that shows its window as the game does.

namespace canvora::gui {

// Its name and version, as the desktop and the command line tell them.
void nameApplication();
// Call once the QApplication exists, before the window is made.
void setUpApplication();

}  // namespace canvora::gui
