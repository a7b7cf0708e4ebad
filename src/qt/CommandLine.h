#pragma once
// The game's command line: --help and --version answer on the terminal and end the program
// before any window, or display, is needed. Qt's own options (-platform, -style, ...) are left
// for QApplication.

#include <optional>

namespace canvora::gui {

// The exit code when the command line asked only to be answered, none when the game should
// start. Call before the QApplication is made.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace canvora::gui
