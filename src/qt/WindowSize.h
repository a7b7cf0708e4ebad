#pragma once
// The window's size and whether it was maximised, remembered in the player's settings
// between runs. Window state only: never part of a game.

#include <QSize>
#include <QString>
#include <optional>

namespace canvora::gui {

struct RememberedWindow {
  QSize size;  // the normal (not maximised) size of the window's client area
  bool maximised = false;
};

// Nothing when the file is empty or holds no usable size.
std::optional<RememberedWindow> rememberedWindow(const QString& settingsFile);
void rememberWindow(const QString& settingsFile, const RememberedWindow& window);

}  // namespace canvora::gui
