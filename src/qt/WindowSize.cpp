/*
 * Keeps the window's size and maximised flag in an INI file under two keys. An empty file name
 * turns both functions off: reading gives nothing and writing stores nothing.
 */
#include "qt/WindowSize.h"

#include <QSettings>

namespace canvora::gui {
namespace {
constexpr auto SizeKey = "window/size";
constexpr auto MaximisedKey = "window/maximised";
}  // namespace

std::optional<RememberedWindow> rememberedWindow(const QString& settingsFile)
{
  if (settingsFile.isEmpty()) return std::nullopt;
  const QSettings settings(settingsFile, QSettings::IniFormat);
  // A missing or unconvertible value reads as an invalid size. A size such as 80 x 600 is refused
  // too, since each side must lie from 100 to 20000.
  const QSize size = settings.value(QLatin1String(SizeKey)).toSize();
  // A hand-edited or damaged value must not give a window nobody can see or grab.
  if (!size.isValid() || size.width() < 100 || size.height() < 100 || size.width() > 20000 || size.height() > 20000)
    return std::nullopt;
  // A missing maximised key reads as false.
  return RememberedWindow{size, settings.value(QLatin1String(MaximisedKey)).toBool()};
}

void rememberWindow(const QString& settingsFile, const RememberedWindow& window)
{
  if (settingsFile.isEmpty()) return;
  QSettings settings(settingsFile, QSettings::IniFormat);
  settings.setValue(QLatin1String(SizeKey), window.size);
  settings.setValue(QLatin1String(MaximisedKey), window.maximised);
}

}  // namespace canvora::gui
