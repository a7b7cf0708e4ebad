#include "qt/Application.h"

#include <QApplication>
#include <QCoreApplication>

#include "model/Version.h"

namespace canvora::gui {

void nameApplication()
{
  // Lower case: the folders the player's files live in are named by it ($XDG_DATA_HOME/canvora,
  // $XDG_CONFIG_HOME/canvora); people read the display name.
  QCoreApplication::setApplicationName(QStringLiteral("canvora"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Canvora"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(CanvoraVersion.data(), CanvoraVersion.size()));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.canvora.Canvora"));
}

void setUpApplication()
{
  nameApplication();
  // One style everywhere, so the table looks as laid out whatever the desktop.
  QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace canvora::gui
