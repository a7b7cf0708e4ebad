#include "qt/Application.h"

#include <QApplication>

#include "model/Version.h"

namespace canvora::gui {

void setUpApplication()
{
  // Lower case: the folders the player's files live in are named by it ($XDG_DATA_HOME/canvora,
  // $XDG_CONFIG_HOME/canvora); people read the display name.
  QApplication::setApplicationName(QStringLiteral("canvora"));
  QApplication::setApplicationDisplayName(QStringLiteral("Canvora"));
  QApplication::setApplicationVersion(QString::fromUtf8(CanvoraVersion.data(), CanvoraVersion.size()));
  QApplication::setDesktopFileName(QStringLiteral("io.github.canvora.Canvora"));
  // One style everywhere, so the table looks as laid out whatever the desktop.
  QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace canvora::gui
